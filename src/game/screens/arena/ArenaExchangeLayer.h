#pragma once

#include <map>

#include "game/state/ArenaStore.h"
#include "game/toolkit/Window.h"

namespace ink {

struct PrestigeGood;

/// The arena's shop, where prestige buys items within the day's counts. It asks the server for the counts left each
/// time it opens.
class ArenaExchangeLayer : public Dialog {
public:
    static void show();

    ArenaExchangeLayer();

    /// The card's exchange button of an item, for those who point at it.
    Button* exchangeButton(int modelId) const;

private:
    void loadItemList();
    void addCard(Node& content, const PrestigeGood& good, Point place, bool isLocked);
    void showLeft(int modelId);
    void changed(const ArenaEvent& event);

    struct Card {
        Handle<Label> left;
        Handle<Button> exchange;
    };
    std::map<int, Card> cards;
};

}  // namespace ink
