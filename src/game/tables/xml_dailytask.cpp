/*
 * Loads the task board's settings from nested rows and rejects box scores that do not rise.
 */
#include "game/tables/xml_dailytask.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

/// The score bar divides by the distance between two boxes.
void requireRising(const Cell& scores) {
    int previous = 0;
    for (const auto& [box, score] : scores.numbered()) {
        // Equal scores fail too, and the first must be above 0: 20, 40, 40 stops at the third with
        // "must be above 40".
        if (score.as<int>() <= previous) score.fail(fmt::format("must be above {}", previous));
        previous = score.as<int>();
    }
}

}  // namespace

TABLE_ROW(DailyTaskRefresh, cost)
TABLE_ROW(DailyTaskGiver, head, name)
TABLE_ROW(DailyTaskDialog, name, type, str2)
TABLE_ROW(DailyTaskLine, str)
TABLE_ROW(DailyTaskQuality, count, prestige, stamina)
TABLE_ROW(DailyTaskTargets, map, floor, npc)

void readCell(const Cell& cell, DailyTaskBox& box) {
    // The cast selects the base reader; without it this overload would call itself without end.
    readCell(cell, static_cast<ResourceReward&>(box));
    READ_FIELDS(cell, box, list);
}

void readCell(const Cell& cell, DailyTaskTrigger& trigger) {
    // The task position and `level` share one cell, so both reads take `cell` itself.
    readCell(cell, trigger.afterTask);
    READ_FIELDS(cell, trigger, level);
}

void readCell(const Cell& cell, DailyTaskConfig& config) {
    READ_FIELDS(cell, config, buy_price, refreshs, heads, dialogs, dialogtypes, qualities, score, points, triggers,
                levels);
    READ_OPTIONAL_FIELDS(cell, config, quickly_finish_cost, addition_price);
    requireRising(cell["score"]);
}

const Table<DailyTaskConfig> g_dailyTaskConfig{"xml_dailytask", "g_dailyTaskConfig"};

}  // namespace ink
