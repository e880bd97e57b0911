/*
 * Answers which side tasks are held, done or due to be offered, and books the progress that the
 * server reports. A task is due when its trigger point in the main story is reached and neither
 * its own entry nor a held task of the same type stands in the way.
 */
#include "game/state/SubTaskStore.h"

#include <algorithm>
#include <functional>

#include "game/state/HeroStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

bool isBlocked(int index) {
    return std::ranges::any_of(subTaskInfo, [index](const SubTaskEntry& entry) {
        // The task's own entry is judged by status alone: it blocks unless not yet taken. Another
        // entry blocks only while held and of the same type.
        if (entry.task_index == index) return entry.status != SubTaskStatus::NotTaken;
        return entry.isHeld() && sideTaskType(entry.task_index) == sideTaskType(index);
    });
}

/// The hero whom the task asks the player to recruit.
std::optional<int> wantedHero(int index) {
    if (index == 9001) return 100027;
    if (index == 9002) return 100028;
    return std::nullopt;
}

bool isFulfilled(const Packet_S2C_SubTask_Complete& notice) {
    // For a recruiting task the notice's counts are ignored: owning the hero decides.
    if (const auto hero = wantedHero(notice.task_index)) return findOwnedHero(*hero) != nullptr;
    if (sideTaskType(notice.task_index) == SideTaskType::InnerForce) {
        // Here the total is a level to reach, compared with the lead hero's own and not with the
        // reported count.
        return g_leadHero.inner_force_lvl >= notice.total_count;
    }
    return notice.cur_count >= notice.total_count;
}

}  // namespace

SubTaskEntry* findSubTask(int index) {
    const auto found = std::ranges::find(subTaskInfo, index, &SubTaskEntry::task_index);
    return found == subTaskInfo.end() ? nullptr : &*found;
}

int getUsingCount() {
    return static_cast<int>(std::ranges::count_if(subTaskInfo, &SubTaskEntry::isHeld));
}

bool isSubTaskEmpty() {
    return std::ranges::none_of(subTaskInfo, &SubTaskEntry::isHeld);
}

bool isSubTaskCanGet() {
    return std::ranges::any_of(subTaskInfo, &SubTaskEntry::isDone);
}

bool checkIsSubTaskOpen(int index) {
    const auto* trigger = g_subtaskConfig->xmlTrigger.find(index);
    // Needs both a config entry and a trigger set in it; a task lacking either never opens.
    return trigger && *trigger && currentTask.position().isAtOrAfterTask(**trigger);
}

std::vector<int> dueSubTasks() {
    std::vector<int> due;
    // Until the list is there, a task already taken would look free.
    if (!hasSubTaskList) return due;
    for (const auto& [index, description] : g_subtaskConfig->xmlTaskDec) {
        if (!g_subTaskIsOpen.contains(index) && checkIsSubTaskOpen(index) && !isBlocked(index)) due.push_back(index);
    }
    return due;
}

void bookSubTaskProgress(const Packet_S2C_SubTask_Complete& notice) {
    SubTaskEntry* entry = findSubTask(notice.task_index);
    if (!entry) return;
    // The count is booked even for a task handed in; only the status is guarded.
    entry->cur_count = notice.cur_count;
    // A late notice must not offer a reward a second time.
    if (entry->status != SubTaskStatus::HandedIn && isFulfilled(notice)) entry->status = SubTaskStatus::Done;
}

// Done tasks move to the front in reverse order, the others keep theirs: a, B, c, D with B and D
// done becomes D, B, a, c. Entries change places, so a pointer from findSubTask must not be kept
// across this call.
void sortSubTasks() {
    const auto others =
        std::stable_partition(subTaskInfo.begin(), subTaskInfo.end(), std::mem_fn(&SubTaskEntry::isDone));
    std::reverse(subTaskInfo.begin(), others);
}

}  // namespace ink
