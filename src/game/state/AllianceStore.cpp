#include "game/state/AllianceStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/state/Activeness.h"

namespace ink {

void bookAllianceTasks(const Packet_s2c_AlliGetTasks& list) {
    // By position: the first record is the material task, the second the enemies task.
    if (!list.tasks.empty()) g_allianceTaskInfo.count1 = list.tasks[0].count;
    if (list.tasks.size() > 1) g_allianceTaskInfo.count2 = list.tasks[1].count;
}

bool claimAllianceTask(AllianceTask task) {
    if (!g_alliance.taskReward.begin(task)) return false;
    send(Packet_c2s_AlliGetReward{task});
    return true;
}

void bookAllianceHandInPoints(int addScore) {
    constexpr int POINTS_PER_REPORT = 100;
    int& gathered = g_alliance.commitScore;
    gathered += addScore;
    if (gathered >= POINTS_PER_REPORT) {
        Activeness::finishTask(Deed::AllianceTask);
        gathered -= POINTS_PER_REPORT;
    }
    g_allianceTaskInfo.leftCount = std::min(g_allianceTaskInfo.leftCount + addScore, ALLIANCE_DAILY_POINTS);
}

int allianceTaskProgress(AllianceTask task) {
    return task == AllianceTask::Material ? g_allianceTaskInfo.count1 : g_allianceTaskInfo.count2;
}

}  // namespace ink
