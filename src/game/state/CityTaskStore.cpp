/*
 * Reads the city task board kept in cityTaskInfo, works out how many hand-ins are left, and
 * patches one task when a progress notice comes. Lookups by slot use the position on the board,
 * while a notice is matched by the task's own index field. The hand-ins left are computed afresh
 * on each call, so they follow a changed VIP limit at once.
 */
#include "game/state/CityTaskStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/state/Vip.h"

namespace ink {

CityTask* cityTaskAt(int slot) {
    auto& tasks = cityTaskInfo.tasks;
    return slot >= 1 && slot <= std::ssize(tasks) ? &tasks[slot - 1] : nullptr;
}

std::optional<int> findCityTaskSlot(CityTaskStatus status) {
    // cityTaskAt returns null one past the last slot, which ends the loop: with three tasks it
    // stops at slot 4.
    for (int slot = 1; const CityTask* task = cityTaskAt(slot); ++slot) {
        if (task->status == status) return slot;
    }
    return std::nullopt;
}

int cityTaskDayLimit() {
    return vipPrivilege(VipPrivilege::CityTasks);
}

std::int64_t cityTasksLeft() {
    // Summed in 64 bits: limit 10, 2 bought and 12 committed give 0, which ends the day.
    return std::int64_t{cityTaskDayLimit()} + cityTaskInfo.buy_count - cityTaskInfo.commit_count;
}

bool isCityTasksEnd() {
    return cityTasksLeft() <= 0;
}

void askCityTasksAgain() {
    // A board asked for already is asked for once more: the later answer is the one that counts.
    cityTaskRefresh.take();
    static_cast<void>(cityTaskRefresh.begin(true));
    send(Packet_C2S_CityTask_Query{});
}

void bookCityTaskProgress(const Packet_S2C_CityTask_Finished& notice) {
    const auto task = std::ranges::find(cityTaskInfo.tasks, notice.index, &CityTask::index);
    if (task == cityTaskInfo.tasks.end()) return;
    task->count = notice.cur_count;
    if (task->count >= task->max_count) task->status = CityTaskStatus::Complete;
}

}  // namespace ink
