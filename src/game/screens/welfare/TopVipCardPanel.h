#pragma once

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {

/// The three top-VIP cards, the time left on the player's own, and the purchase.
class TopVipCardPanel : public DynamicScale9Sprite {
public:
    TopVipCardPanel();

private:
    void addCards();
    void buy();
    void setRestTopDays();

    /// From 1.
    int chosenCard = 1;
    Handle<Label> timeLeft;
};

}  // namespace ink
