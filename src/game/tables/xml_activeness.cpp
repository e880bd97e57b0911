/*
 * Reads the activity tabs, tasks and chests, and refuses a table whose tasks add up to no score.
 */
#include "game/tables/xml_activeness.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(ActivenessTab, name, str)
TABLE_ROW(ActivenessTask, name, maxTimes, rewardScore, tip)

void readCell(const Cell& cell, ActivenessChest& chest) {
    readCell(cell, static_cast<ResourceReward&>(chest));
    READ_FIELDS(cell, chest, needScore);
}

void readCell(const Cell& cell, ActivenessConfig& config) {
    READ_FIELDS(cell, config, type, task, reward);
    // Runs after the fields are read, as it sums `task`; an empty task map gives 0 and fails too.
    if (config.totalScore() <= 0) cell["task"].fail("the sum of rewardScore must be above 0");
}

int ActivenessConfig::totalScore() const {
    int total = 0;
    // `maxTimes` plays no part: scores of 10 and 25 give 35.
    for (const auto& [id, row] : task) total += row.rewardScore;
    return total;
}

const Table<ActivenessConfig> g_activeness{"xml_activeness", "g_activeness"};

}  // namespace ink
