#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/screens/heroes/TavernScreen.h"

namespace ink {

class ScrollView;
class TavernPurse;
class TouchWatch;

/// The tavern: a scene with a card for each hero who can be recruited now or soon.
class HeroPubLayer : public TavernScreen {
public:
    static void show();
    /// Applies the rules of recruitment, asks where tokens pay, and sends the request.
    static void recruitedHeroByID(int heroId);

    explicit HeroPubLayer(TavernPurse& purse);

    /// Shows the top of the list, unless a recruitment or the exchange has asked to stay where the player was.
    void updateHeroList();

    /// Leaves the tavern for the map, as its exit button does: the tavern is a scene of its own, and taking the screen
    /// away alone would leave the player on an empty one.
    void close() override;

protected:
    void onEnter() override;

private:
    void onReturn() override { updateHeroList(); }
    void onExchangeOpening() override { keepScroll(); }
    /// Notes how far down the list the player has scrolled, for the next build of the list.
    void keepScroll();
    void updateResourceInfo(const TokenCounts& tokens);

    Handle<TavernPurse> purse;
    Handle<ScrollView> view;
    Handle<TouchWatch> touches;
    /// The tokens as last counted or reported, which colour the cards' prices.
    TokenCounts orderType{};
    /// Where the list stood when a recruitment was sent or the exchange opened. The next build of the list returns
    /// there, once, in this tavern or in the next one: a refused recruitment leaves it for later.
    static inline std::optional<double> keptOffset;
};

}  // namespace ink
