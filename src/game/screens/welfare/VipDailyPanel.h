#pragma once

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"

namespace ink {

/// The reward that a top VIP claims once a day.
class VipDailyPanel : public DynamicScale9Sprite {
public:
    VipDailyPanel();

private:
    void addReward();
    void onCardBought();
    void showDailyRewardResult(bool isGranted);
    void flyOff();

    Handle<Node> badge;
    Handle<Button> claim;
};

}  // namespace ink
