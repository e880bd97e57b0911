/*
 * Sends the alliance requests and books task counts and points. Each request first has to begin
 * its entry in the store; if that fails, the function returns false and sends nothing. What is
 * passed to begin describes the request as it was made.
 */
#include "game/state/AllianceStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/state/Activeness.h"
#include "game/state/MapSettings.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_league.h"

namespace ink {

void bookAllianceTasks(const Packet_s2c_AlliGetTasks& list) {
    // By position: the first record is the material task, the second the enemies task.
    if (!list.tasks.empty()) g_allianceTaskInfo.count1 = list.tasks[0].count;
    // A shorter list leaves the count it does not cover as it was.
    if (list.tasks.size() > 1) g_allianceTaskInfo.count2 = list.tasks[1].count;
}

bool requestAllianceJoin(int alliance) {
    if (!g_alliance.join.begin(alliance)) return false;
    send(Packet_c2s_AlliJoin{alliance});
    return true;
}

bool requestAllianceFollow() {
    if (!g_alliance.follow.begin(true)) return false;
    send(Packet_c2s_AlliJoinFollow{});
    return true;
}

bool claimAllianceTask(AllianceTask task, Asker asker) {
    if (!g_alliance.taskReward.begin({task, std::move(asker)})) return false;
    send(Packet_c2s_AlliGetReward{task});
    return true;
}

bool claimAllianceCommission(Asker asker) {
    if (!g_alliance.commission.begin(std::move(asker))) return false;
    send(Packet_c2s_AlliGetMaterialReward{});
    return true;
}

void bookAllianceHandInPoints(int addScore) {
    constexpr int POINTS_PER_REPORT = 100;
    int& gathered = g_alliance.commitScore;
    gathered += addScore;
    // A call reports at most once and carries the rest over: 70 gathered and 50 added give one
    // report and leave 20.
    if (gathered >= POINTS_PER_REPORT) {
        Activeness::finishTask(Deed::AllianceTask);
        gathered -= POINTS_PER_REPORT;
    }
    // leftCount rises with the points handed in, up to the daily limit. The sum is made in 64 bits
    // so that it cannot overflow before it is capped.
    g_allianceTaskInfo.leftCount = static_cast<int>(
        std::min<std::int64_t>(std::int64_t(g_allianceTaskInfo.leftCount) + addScore, ALLIANCE_DAILY_POINTS));
}

bool requestAllianceMap(AlliEnterWay how, int sceneID) {
    if (!g_alliMap.enter.begin(sceneID)) return false;
    send(Packet_c2s_AlliEnter{.sceneID = sceneID, .enterType = how});
    // Decided when the request goes out, from the event's state at that moment.
    g_alliMap.isAlliSeal = sceneID == ALLIANCE_BORDER_SCENE && g_alliSeal_state == ALLIANCE_SEAL_RUNNING;
    if (!g_alliMap.isAlliSeal) return true;
    // The event plays with every fighter in sight and fights allowed, whatever the player chose before.
    g_isHideLeaguePlayer = false;
    g_isShowFightReport = false;
    g_isShowHealthBar = true;
    g_isKillModeAlliance = true;
    // Starts from an empty board, without entries from before.
    g_alliSealBoard = {};
    return true;
}

bool requestAllianceRob() {
    if (!g_alliMap.rob.begin(g_alliMap.visit)) return false;
    send(Packet_c2s_AlliRobItem{});
    return true;
}

bool requestAllianceHandIn() {
    // The busy indicator gives up after 5 s, and the player may ask again.
    constexpr double HAND_IN_PATIENCE = 5;
    // The store's count at the time of asking is kept with the request, beside the visit it
    // belongs to.
    if (!g_alliMap.handIn.begin({.visit = g_alliMap.visit, .storeCount = allianceStoreCount()}, HAND_IN_PATIENCE))
        return false;
    send(Packet_c2s_AlliSubmitItem{});
    return true;
}

int allianceStoreCount() {
    // Reads 0 until the scene's info is there.
    return g_alliMap.sceneInfo ? g_alliMap.sceneInfo->itemCount : 0;
}

int allianceTaskProgress(AllianceTask task) {
    return task == AllianceTask::Material ? g_allianceTaskInfo.count1 : g_allianceTaskInfo.count2;
}

}  // namespace ink
