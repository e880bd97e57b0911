/*
 * Reports deeds to the server and answers questions from the activeness store. Nothing here writes
 * to that store: a report only sends a packet, and the counts stay as they are until a reply
 * changes them. The chest questions all rest on the highest claimed chest, worked out anew at each
 * call.
 */
#include "game/state/Activeness.h"

#include <algorithm>

#include "game/formulas/taskBoards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/tables/xml_activeness.h"

namespace ink::Activeness {
namespace {

int highestClaimedChest() {
    int highest = 0;
    // With chests 1 and 3 claimed the result is 3, so isClaimed(2) holds too; with none it is 0,
    // below the first chest.
    for (const auto& [id, status] : activenessInfo.rewards) {
        if (status == ActivenessInfo::RewardInfo::Status::Claimed) highest = std::max(highest, id);
    }
    return highest;
}

}  // namespace

void finishTask(Deed deed) {
    const int id = static_cast<int>(deed);
    const ActivenessTask* task = g_activeness->task.find(id);
    // A deed without a row in the table is not reported.
    if (!task) return;
    // Any entry of the deed that the server has counted to its maximum stops the report, not only the first.
    const bool counted = std::ranges::any_of(activenessInfo.tasks, [&](const ActivenessInfo::TaskInfo& entry) {
        return entry.id == id && entry.times >= task->maxTimes;
    });
    if (!counted) send(Packet_c2s_ActivenessTaskFinished{id});
}

int timesDone(int taskId) {
    const auto entry = std::ranges::find(activenessInfo.tasks, taskId, &ActivenessInfo::TaskInfo::id);
    return entry == activenessInfo.tasks.end() ? 0 : entry->times;
}

bool isClaimed(int chest) {
    return chest <= highestClaimedChest();
}

bool canClaim(int chest) {
    return canClaimActivenessChest(chest, highestClaimedChest(), activenessInfo.score);
}

bool haveReward() {
    for (int chest = 1; chest <= ACTIVENESS_CHESTS; ++chest) {
        if (canClaim(chest)) return true;
    }
    return false;
}

}  // namespace ink::Activeness
