#pragma once

#include <set>
#include <vector>

#include "game/formulas/sideTasks.h"
#include "game/protocol/protocol_s2c_subtask.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"

namespace ink {

/// The role's side tasks. None is removed before the next login.
inline auto& subTaskInfo = roleStore<std::vector<SubTaskEntry>>();
/// Whether the server's list has come since the login: before it, the role's tasks are not known.
inline auto& hasSubTaskList = roleStore<bool>();
/// The tasks that the server has accepted since the login.
inline auto& g_subTaskIsOpen = roleStore<std::set<int>>();
/// A hand-in sent, with the reward popup that claimed it.
struct SubTaskHandIn {
    int index{};
    Asker asker;
};
/// The hand-ins sent and not answered yet, by task.
inline auto& subTaskHandIns = roleStore<PendingRequestQueue<SubTaskHandIn>>();

/// Null when the role has no such task.
SubTaskEntry* findSubTask(int index);
/// The tasks taken and not handed in yet: running or ready.
int getUsingCount();
bool isSubTaskEmpty();
bool isSubTaskCanGet();

/// Whether the main story has reached the task's trigger.
bool checkIsSubTaskOpen(int index);
/// The open tasks that the role has not had yet, except those of a type of which it holds one. None before the list has
/// come: a task that the role has handed in would be asked for again.
std::vector<int> dueSubTasks();
void bookSubTaskProgress(const Packet_S2C_SubTask_Complete& notice);
/// Moves the finished tasks to the front one by one, which reverses their order.
void sortSubTasks();

}  // namespace ink
