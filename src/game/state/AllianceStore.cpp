#include "game/state/AllianceStore.h"

#include "game/protocol/Dispatch.h"

namespace ink {

void bookAllianceTasks(const Packet_s2c_AlliGetTasks& list) {
    // By position: the first record is the material task, the second the enemies task.
    if (list.tasks.size() > 0) g_allianceTaskInfo.count1 = list.tasks[0].count;
    if (list.tasks.size() > 1) g_allianceTaskInfo.count2 = list.tasks[1].count;
}

bool claimAllianceTask(AllianceTask task) {
    if (!g_alliance.taskReward.begin(task)) return false;
    send(Packet_c2s_AlliGetReward{task});
    return true;
}

int allianceTaskProgress(AllianceTask task) {
    return task == AllianceTask::Material ? g_allianceTaskInfo.count1 : g_allianceTaskInfo.count2;
}

}  // namespace ink
