#pragma once

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/screens/heroes/TavernScreen.h"

namespace ink {

class ScrollView;
class TavernPurse;

/// The tavern: a scene with a card for each hero who can be recruited now or soon.
class HeroPubLayer : public TavernScreen {
public:
    static void show();
    /// Applies the rules of recruitment, asks where tokens pay, and sends the request.
    static void recruitedHeroByID(int heroId);

    explicit HeroPubLayer(TavernPurse& purse);

    void updateHeroList();

    /// Leaves the tavern for the map, as its exit button does: the tavern is a scene of its own, and taking the screen
    /// away alone would leave the player on an empty one.
    void close() override;

protected:
    void onEnter() override;

private:
    void onReturn() override { updateHeroList(); }
    void updateResourceInfo(const TokenCounts& tokens);

    Handle<TavernPurse> purse;
    Handle<ScrollView> view;
    /// The tokens as last counted or reported, which colour the cards' prices.
    TokenCounts orderType{};
};

}  // namespace ink
