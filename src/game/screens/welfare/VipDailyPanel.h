#pragma once

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"

namespace ink {

/// The reward that a top VIP claims once a day.
class VipDailyPanel : public DynamicScale9Sprite {
public:
    /// A hero's card, opened from a tier's item, is a child of `window` and closes with it.
    explicit VipDailyPanel(Node& window);

private:
    void addReward(Node& window);
    void onCardBought();
    void showDailyRewardResult(bool isGranted);
    void flyOff();

    Handle<Node> badge;
    Handle<Button> claim;
};

}  // namespace ink
