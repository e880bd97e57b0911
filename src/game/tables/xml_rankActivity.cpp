/*
 * Reads the days of the ranking activity and, for each ranking type, the rewards by place.
 */
#include "game/tables/xml_rankActivity.h"

#include "game/tables/Cell.h"
#include "platform/base/Numbers.h"

namespace ink {

TABLE_ROW(RankActivityDay, id, name, description)

void readCell(const Cell& cell, RankActivityPlace& place) {
    // Tested as text first, so a cell without a number leaves the rank empty instead of being read
    // as an int.
    if (parseInteger(cell["rank"].as<std::string>())) place.rank = cell["rank"].as<int>();
    const Cell reward = cell.first("reward");
    readCell(reward, place.reward);
    // The items lie one level deeper, below "items", and so need a read of their own.
    readCell(reward.first("items")["item"], place.reward.item);
}

TABLE_ROW(RankActivityRewards, type, rewards)
TABLE_ROW(RankActivityConfig, day, rankReward)

const Table<RankActivityConfig> g_rankActivity{"xml_rankActivity", "g_rankActivity"};

}  // namespace ink
