#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;

/// How a row of the daily recharge table's rewards is laid out.
struct RewardRowLayout {
    /// Icons on the first line; the rest go on the second.
    int firstLine = 99;
    double pitch = 40;
    double lineGap = 40;
    double scale = 1;
    bool withCount = true;
};

/// Puts the rewards of those ids on `row`, centred on its origin, each opening its item's tooltip. An id that the table
/// lacks gets no icon.
void addDailyRechargeRewards(Node& row, const std::vector<int>& rewardIds, const RewardRowLayout& layout);

/// The money tree: its level, the time until it is ripe and its fruit, the harvest, and the watering.
class MoneyTreePanel : public Node {
public:
    MoneyTreePanel();

    void showState(const Packet_s2c_DailyRecharge_Infos& state);
    /// Whether the tree is still ripening: until the ripening countdown's first tick that finds no time left.
    bool isRipening() const;

private:
    void ripenIn(int seconds);
    void showWaterings(int left);
    void harvest();
    void water();

    Handle<Label> level;
    Handle<DynamicSprite> tree;
    Handle<Node> fruit;
    Handle<CountdownLabel> ripening;
    Handle<Button> waterButton;
    Handle<Label> waterings;
    double ripeAt = 0;
    /// Once the waterings have run out, the button stays closed until the screen opens again.
    bool waterClosed = false;
};

}  // namespace ink
