/*
 * Reads the travel table, one record with the prices and limits, the board of grids and the reward
 * lists. The readers nest as the data does: the record reads its board, a grid its building and
 * people, and a person their rewards and formation. Columns that a row may lack are read apart
 * from the required ones.
 */
#include "game/tables/xml_travel.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, TravelBuilding& building) {
    READ_FIELDS(cell, building, name, resource, innTax);
    READ_OPTIONAL_FIELDS(cell, building, x, y);
}

void readCell(const Cell& cell, TravelFightOutcome& outcome) {
    // The reward's own columns lie in the same cell as the chance; the cast picks the base reader,
    // where a plain call would recurse.
    readCell(cell, static_cast<ResourceReward&>(outcome));
    READ_OPTIONAL_FIELDS(cell, outcome, probability);
}

void readCell(const Cell& cell, TravelNpcRewards& rewards) {
    // Each list lies one level down, under the `reward` of its outcome.
    readOptionalCell(cell["success"]["reward"], rewards.success);
    readOptionalCell(cell["fail"]["reward"], rewards.fail);
}

void readCell(const Cell& cell, TravelFormationPlace& place) {
    // Both fields lie in the nested `pos` cell, not in the place's own.
    READ_FIELDS(cell["pos"], place, id, npc);
}

void readCell(const Cell& cell, TravelNpc& npc) {
    READ_FIELDS(cell, npc, lv, name, modelID, headID);
    READ_OPTIONAL_FIELDS(cell, npc, dialog, y, scale, rewards, groups);
}

void readCell(const Cell& cell, TravelGrid& grid) {
    READ_FIELDS(cell, grid, type, rewardsId, digRewardsId, obj, npc);
    READ_OPTIONAL_FIELDS(cell, grid, battleBgId, desc);
}
TABLE_ROW(TravelBoardConfig, grid, reward)

void readCell(const Cell& cell, TravelRewardList& list) {
    READ_OPTIONAL_FIELDS(cell, list, rand);
    for (const auto& [position, entry] : cell["reward"].numbered()) {
        auto reward = entry.as<TravelFightOutcome>();
        // The line above fills the reward from the entry's own columns. The items of these entries
        // lie under `items`, so they are added here, before the reward is moved into the list.
        readCell(entry["items"], reward.item);
        list.reward.push_back(std::move(reward));
    }
}

void readCell(const Cell& cell, TravelConfig& travel) {
    READ_FIELDS(cell, travel, background, maxActionPoints, addActionCost, addActionCostStep, addActionCostMax,
                forceAtkBossCost, atkBossCostStep, atkBossCostMax, resetActionCost, digCost, meditationDoubleCost,
                innBuyCost, maxInnBuyCost, meditationRewardInterval, goodsAtkRewardsRate, grids, rewards);
    READ_OPTIONAL_FIELDS(cell, travel, type, sound, actionPointsAddInterval, actionPointsAddPerInterval,
                         maxMeditationTime, meditationAtkInterval, innTime, innPayBack, innPayBackRate, maxEventsNum,
                         goodsAtkRate, goodsAtkMaxCount, playerAliveTime);
}

const Table<TravelConfig> g_travel{"xml_travel", "g_travel"};

}  // namespace ink
