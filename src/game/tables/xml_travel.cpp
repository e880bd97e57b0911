#include "game/tables/xml_travel.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TravelBuilding, name, resource, innTax)

void readCell(const Cell& cell, TravelNpc& npc) {
    READ_FIELDS(cell, npc, lv, name, modelID, headID);
    READ_OPTIONAL_FIELDS(cell, npc, dialog);
}

TABLE_ROW(TravelGrid, type, rewardsId, digRewardsId, obj, npc)
TABLE_ROW(TravelBoardConfig, grid, reward)

void readCell(const Cell& cell, TravelRewardList& list) {
    for (const auto& [position, entry] : cell["reward"].numbered()) {
        auto reward = entry.as<ResourceReward>();
        readCell(entry["items"], reward.item);
        list.reward.push_back(std::move(reward));
    }
}

TABLE_ROW(TravelConfig, background, maxActionPoints, addActionCost, addActionCostStep, addActionCostMax,
          forceAtkBossCost, atkBossCostStep, atkBossCostMax, resetActionCost, digCost, meditationDoubleCost, innBuyCost,
          maxInnBuyCost, meditationRewardInterval, goodsAtkRewardsRate, grids, rewards)

const Table<TravelConfig> g_travel{"xml_travel", "g_travel"};

}  // namespace ink
