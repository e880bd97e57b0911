#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class MoneyTreePanel;

/// The daily recharge: a reward for recharging today, and the money tree that the player waters and harvests.
class EveryDayChargeLayer : public Dialog {
public:
    static void show();

    EveryDayChargeLayer();

    const MoneyTreePanel& treePanel() const { return *tree; }

protected:
    void onEnter() override;

private:
    void addDailyArea();
    void addWateringRewards();
    void showState();
    /// One of recharge, take and the taken stamp, by today's state.
    void checkMenuStatus();
    void showRules();

    Handle<CountdownLabel> refreshLeftTime;
    Handle<Node> dailyRewards;
    Handle<Button> purseItem, pickItem;
    Handle<Node> pic_picked;
    Handle<MoneyTreePanel> tree;
    Handle<Button> rules;
};

}  // namespace ink
