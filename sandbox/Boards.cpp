/*
 * Keeps a role's side, daily and city tasks and counts progress on them. New daily and city tasks
 * come from turn counters and not from chance, so the same turns over the same tables give the
 * same tasks. Features report deeds through the counting functions, which pick the tasks in
 * progress that match, raise their counts, change the status once the target is met and send the
 * client the new count.
 */
#include "sandbox/Boards.h"

#include <algorithm>
#include <functional>

#include "game/formulas/dailyTasks.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_npc.h"
#include "game/tables/xml_openedcopy.h"
#include "sandbox/Belongings.h"

namespace ink::sandbox {
namespace {

constexpr int DAILY_TASKS_A_DAY = 10;
constexpr int CITY_TASKS_OFFERED = 3;

/// The keys of a table take turns.
template <typename Row>
int keyInTurn(const TableMap<Row>& rows, int turn) {
    // With 3 rows, turn 4 gives the second key, as 4 % 3 is 1. The table must not be empty, since
    // the remainder would divide by zero.
    return std::next(rows.begin(), turn % rows.size())->first;
}

int gradeOf(DailyRefresh kind, int turn) {
    // The ranges do not overlap: a meeting gives 7 or 8, an encounter 4 to 6, any other kind 1 to
    // 3. Turn 5 gives 8, 6 and 3.
    if (kind == DailyRefresh::Meeting) return 7 + turn % 2;
    return (kind == DailyRefresh::Encounter ? 4 : 1) + turn % 3;
}

int levelBandOf(int roleLevel) {
    const auto& bands = g_dailyTaskConfig->levels.map;
    int reached = bands.begin()->first;
    for (const auto& [band, monsters] : bands) {
        // Keys come in ascending order, so the last match is the highest band reached: of 10, 20
        // and 30, level 25 gets 20. A level below them all keeps the first band.
        if (band <= roleLevel) reached = band;
    }
    return reached;
}

CityTask makeCityTask(int index, int turn) {
    // As 3 and 8 share no factor, eight turns pass through every degree from 0 to 7: 0, 3, 6, 1,
    // 4, 7, 2, 5. The count asked for then runs from 1 to 4.
    const int degree = turn * 3 % 8;
    CityTask task{.index = static_cast<std::int8_t>(index),
                  .type = static_cast<CityTaskType>(1 + turn % 5),
                  .degree = static_cast<std::int8_t>(degree),
                  .max_count = static_cast<std::int8_t>(degree / 2 + 1)};
    if (task.type != CityTaskType::Collect && task.type != CityTaskType::Hunt) return task;

    // The story instance that `countCityTask` later compares with the reported one.
    task.extra1 = keyInTurn(g_copyConfig->story, turn);
    task.extra2 = task.type == CityTaskType::Collect ? turn % 3 : keyInTurn(*g_npcList, turn);
    return task;
}

}  // namespace

SideTasks::SideTasks(Role& role) {
    using enum SubTaskStatus;
    if (!role.isVeteran()) return;
    entries = {{5001, 2, Running}, {2001, 3, Done}, {14001, 0, Running}, {17001, 0, Running}, {1001, 1, HandedIn}};
}

SubTaskEntry* SideTasks::find(int index) {
    const auto found = std::ranges::find(entries, index, &SubTaskEntry::task_index);
    return found == entries.end() ? nullptr : &*found;
}

DailyBoard::DailyBoard(Role& role) {
    result = DailyResult::RET_DAILY_OK;
    left = DAILY_TASKS_A_DAY;
    roll(DailyRefresh::Visit, role.state<RoleRecord>().level);
}

void DailyBoard::roll(DailyRefresh kind, int roleLevel) {
    const DailyTaskConfig& config = *g_dailyTaskConfig;
    // One counter drives every choice below, whatever the kind of roll. The board's first roll is
    // turn 0, a visit of grade 1 with a score of 4.
    const int turn = rolls++;
    const int band = levelBandOf(roleLevel);
    const int grade = gradeOf(kind, turn);
    task = {.role_level = band,
            .quality_id = grade,
            .monster_id = keyInTurn(config.levels.map.at(band), turn),
            .head_id = keyInTurn(config.heads, turn),
            .dialog_id = keyInTurn(config.dialogs, turn),
            .task_score = 4 * grade};
    refresh_type = kind;
    status = DailyStatus::Offered;
}

void CityBoard::deal() {
    tasks.clear();
    // Indexes restart at 0 with each deal while `dealt` runs on, so the second deal uses turns 3
    // to 5 and differs from the first.
    for (int index = 0; index < CITY_TASKS_OFFERED; ++index) tasks.push_back(makeCityTask(index, dealt++));
}

CityTask* CityBoard::find(int index) {
    const auto found = std::ranges::find(tasks, index, &CityTask::index);
    return found == tasks.end() ? nullptr : &*found;
}

namespace {

/// Gives each running task that `asks` the count that `countOf` makes of its own, and tells the client.
void bookSideTasks(Session& session, const std::function<bool(int index)>& asks,
                   const std::function<int(const SubTaskEntry&)>& countOf) {
    for (SubTaskEntry& task : session.state<SideTasks>().entries) {
        if (task.status != SubTaskStatus::Running || !asks(task.task_index)) continue;
        const int total = g_subtaskConfig->xmlTaskTotal.at(task.task_index);
        // Capped at the total: 2 done and 5 more of 3 gives 3. The task is then done, and later
        // reports pass it by.
        task.cur_count = std::min(countOf(task), total);
        if (task.cur_count == total) task.status = SubTaskStatus::Done;
        session.send(Packet_S2C_SubTask_Complete{task.task_index, task.cur_count, total});
    }
}

auto ofType(SideTaskType type) {
    // The type is captured by value, as the returned function outlives this call.
    return [type](int index) { return sideTaskType(index) == type; };
}

}  // namespace

void countSideTask(Session& session, SideTaskType type, int times) {
    bookSideTasks(session, ofType(type), [times](const SubTaskEntry& task) { return task.cur_count + times; });
}

void countSideTaskOf(Session& session, int index, int times) {
    bookSideTasks(
        session, [index](int asked) { return asked == index; },
        [times](const SubTaskEntry& task) { return task.cur_count + times; });
}

void reachSideTask(Session& session, SideTaskType type, int reached) {
    // The level replaces the count instead of adding to it: reaching 30 after 28 gives 30, not 58.
    bookSideTasks(session, ofType(type), [reached](const SubTaskEntry&) { return reached; });
}

void countDailyKill(Session& session, int mapId, int floorId, const std::string& groupModel) {
    DailyBoard& board = session.state<DailyBoard>();
    if (board.status != DailyStatus::Accepted) return;
    if (dailyTaskMap(board.task)->id != mapId || dailyTaskFloor(board.task) != floorId) return;
    const auto isBeaten = [&](int model) { return std::to_string(model) == groupModel; };
    if (std::ranges::none_of(dailyTaskModels(board.task), isBeaten)) return;

    // Once the target is reached the status is no longer `Accepted`, so further kills return at
    // the top and send nothing.
    if (++board.complete >= dailyTaskGrade(board.task)->count) board.status = DailyStatus::TargetReached;
    session.send(Packet_s2c_DailyTask_Complete{DailyResult::RET_DAILY_OK, board.complete});
}

void countCityTask(Session& session, CityTaskType type, int copyId) {
    for (CityTask& task : session.state<CityBoard>().tasks) {
        // One deed can advance several tasks, each with its own notice, if they share the type and
        // the instance.
        if (task.status != CityTaskStatus::Accepted || task.type != type || task.extra1 != copyId) continue;
        if (++task.count >= task.max_count) task.status = CityTaskStatus::Complete;
        session.send(Packet_S2C_CityTask_Finished{task.index, task.count});
    }
}

}  // namespace ink::sandbox
