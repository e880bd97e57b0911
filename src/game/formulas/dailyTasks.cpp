/*
 * Gives the prices of refreshing or finishing daily tasks and looks up what the tables hold for a
 * task. Map, floor and models all go through targetOf, which picks the entry by the task's role
 * level and then its monster; the grade is found by quality alone. Nothing here changes the task
 * or a table.
 */
#include "game/formulas/dailyTasks.h"

#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_openedcopy.h"

namespace ink {
namespace {

constexpr int QUICK_FINISH_PRICE = 210;
constexpr int ENCOUNTER_PRICE = 225;
constexpr int MEETING_PRICE = 226;

// A missing level or monster gives an empty Value, so callers get 0 or an empty list and need no
// check of their own.
template <typename Value>
Value targetOf(const TableMap<TableMap<Value>>& levels, const DailyTask& task) {
    const auto* monsters = levels.find(task.role_level);
    const Value* value = monsters ? monsters->find(task.monster_id) : nullptr;
    return value ? *value : Value{};
}

}  // namespace

DailyRefreshPrice dailyRefreshPrice(DailyRefresh kind) {
    if (kind == DailyRefresh::Encounter) return {.tokens = 1, .gold = g_goldconfig.at(ENCOUNTER_PRICE)};
    if (kind == DailyRefresh::Meeting) return {.tokens = 3, .gold = g_goldconfig.at(MEETING_PRICE)};
    return {};
}

double dailyQuickFinishPrice() {
    return g_goldconfig.at(QUICK_FINISH_PRICE);
}

const DailyTaskQuality* dailyTaskGrade(const DailyTask& task) {
    return g_dailyTaskConfig->qualities.find(task.quality_id);
}

const OpenMapConfig* dailyTaskMap(const DailyTask& task) {
    return g_openedCopyConfig->copyList.find(targetOf(g_dailyTaskConfig->levels.map, task));
}

int dailyTaskFloor(const DailyTask& task) {
    return targetOf(g_dailyTaskConfig->levels.floor, task);
}

std::vector<int> dailyTaskModels(const DailyTask& task) {
    return targetOf(g_dailyTaskConfig->levels.npc, task);
}

}  // namespace ink
