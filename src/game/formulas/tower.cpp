#include "game/formulas/tower.h"

#include <algorithm>

namespace ink {

int towerFloorCount() {
    const TableMap<TowerFloor>& floors = g_tower->floorList;
    return floors.empty() ? 0 : std::prev(floors.end())->first + 1;
}

int towerResetPrice(int reset) {
    constexpr int RESET_COST_TYPE = 1;
    const List<TowerCostTier>& tiers = g_tower->cost.at(RESET_COST_TYPE);
    for (const TowerCostTier& tier : tiers) {
        if (tier.bound >= reset) return tier.value;
    }
    return tiers.at(tiers.lastPosition()).value;
}

double towerResetsCost(int bought, int count) {
    double gold = 0;
    for (int reset = 1; reset <= count; ++reset) gold += towerResetPrice(bought + reset);
    return gold;
}

std::vector<int> towerFirstClearItems(const TowerFloor& floor) {
    std::vector<int> items;
    for (const auto& [rewardId, chance] : floor.proReward) {
        const TowerReward* reward = g_tower->rewardList.find(rewardId);
        if (!reward) continue;
        for (const ItemReward& item : reward->item) {
            if (std::ranges::find(items, item.id) == items.end()) items.push_back(item.id);
        }
    }
    return items;
}

}  // namespace ink
