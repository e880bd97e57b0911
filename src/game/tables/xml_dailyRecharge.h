#pragma once

#include "game/tables/Table.h"

namespace ink {

struct DailyRechargeItem {
    /// What the server calls the reward.
    int id{};
    int itemID{};
    int quality{};
    int count{};
};

struct DailyRechargeTable {
    /// In file order.
    List<DailyRechargeItem> rewardItem;
    /// The ids of the rewards that watering the money tree can give.
    std::vector<int> displayReward;
};

extern const Table<DailyRechargeTable> g_dailyRecharge;

}  // namespace ink
