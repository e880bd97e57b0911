/*
 * Reads floors, enemies and prices from the tower table and the gold config. The floor count
 * relies on floor keys that run from 0 without gaps, while enemy keys start at 1. Reset prices
 * have two sources: `towerResetGold` uses the gold config, `towerResetPrice` and `towerResetsCost`
 * the tower's own tiers.
 */
#include "game/formulas/tower.h"

#include <algorithm>

#include "game/tables/xml_goldconfig.h"

namespace ink {

int towerFloorCount() {
    const TableMap<TowerFloor>& floors = g_tower->floorList;
    return floors.empty() ? 0 : std::prev(floors.end())->first + 1;
}

const TowerEnemy* towerEnemy(const TowerFloor& floor, EnemyIndex index) {
    return floor.enemies.find(std::int64_t{index} + 1);
}

// Up to 5 bought takes the first price, 6 to 10 the second, 11 or more the third.
double towerResetGold(int bought) {
    constexpr int FIRST_TIER_BOUND = 5, SECOND_TIER_BOUND = 10;
    if (bought <= FIRST_TIER_BOUND) return g_goldconfig.at(3011);
    return g_goldconfig.at(bought <= SECOND_TIER_BOUND ? 3012 : 3013);
}

double towerAttackGold() {
    return g_goldconfig.at(TOWER_ATTACK_PRICE);
}

const TowerFloor* findTowerFloor(FloorId id) {
    return g_tower->floorList.find(toInt(id));
}

FloorId highestTowerFloor() {
    return FloorId{static_cast<std::int16_t>(towerFloorCount() - 1)};
}

int enemyCount(FloorId id) {
    const TowerFloor* floor = findTowerFloor(id);
    return floor ? static_cast<int>(floor->enemies.size()) : 0;
}

FloorId floorToShow(FloorId passed) {
    return findTowerFloor(passed + 1) ? passed + 1 : passed;
}

int towerResetPrice(int reset) {
    constexpr int RESET_COST_TYPE = 1;
    const List<TowerCostTier>& tiers = g_tower->cost.at(RESET_COST_TYPE);
    // Relies on tiers in rising order of bound: the first that reaches `reset` sets the price, and
    // a reset beyond them all pays the last tier's.
    for (const TowerCostTier& tier : tiers) {
        if (tier.bound >= reset) return tier.value;
    }
    return tiers.at(tiers.lastPosition()).value;
}

double towerResetsCost(int bought, int count) {
    double gold = 0;
    // With 4 bought and a count of 2, this adds the prices of resets 5 and 6.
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
