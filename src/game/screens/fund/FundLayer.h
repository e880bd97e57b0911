#pragma once

#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class DynamicActionSprite;
class ScrollView;

/// The growth funds: one is bought for gold while the offer lasts, and then pays gold and silver day by day, each
/// day's return claimed by hand.
class FundLayer : public Dialog {
public:
    /// Asks for the funds behind the busy indicator: they open on the answer, over the screen they were asked from.
    static void ask();
    /// Needs `g_fund`.
    static void show();

    FundLayer();

    /// The fund whose days are listed, from 1; 0 when there is none.
    int selectedFund() const { return curFundId; }

private:
    void addFundButtons();
    void addTimeLeft();
    void selectFund(int position);
    void pressBuyOrClaim();
    void buySelected();
    void refresh();
    void showButtonState();
    void updateDailyReward();

    int curFundId = 0;
    std::vector<Handle<Button>> fundBtn;
    Handle<Button> buyOrRewardBtn;
    Handle<DynamicSprite> buttonCaption;
    Handle<DynamicActionSprite> glow;
    Handle<Node> restTime;
    Handle<ScrollView> dailyList;
};

}  // namespace ink
