/*
 * Books the server's activeness answers in the shared activenessInfo: a query replaces it whole,
 * while a finished task or a claimed reward changes it in place and then has the activeness button
 * judged again. Counts pass through the same cap on both ways in.
 */
#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_activeness.h"
#include "game/state/Activeness.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/tables/xml_activeness.h"

namespace ink {
namespace {

/// A row shows the times done over the day's maximum, which a count beyond it would overrun; the list puts a task
/// behind the open ones only at its maximum.
std::int16_t cappedTimes(int taskId, int times) {
    const ActivenessTask* task = g_activeness->task.find(taskId);
    // A task missing from the table has no maximum, so its count stays as sent. With a maximum of
    // 5, 7 becomes 5 and 3 stays 3.
    return static_cast<std::int16_t>(task ? std::min(times, task->maxTimes) : times);
}

void transaction_ActivenessQueryInfo(const Packet_s2c_ActivenessQueryInfo& reply) {
    activenessInfo = reply;
    for (ActivenessInfo::TaskInfo& entry : activenessInfo.tasks) entry.times = cappedTimes(entry.id, entry.times);
    // Comes after the booking, which would otherwise overwrite anything this call changes in
    // activenessInfo.
    Activeness::finishTask(Deed::DailyLogin);
}

void transaction_ActivenessTaskFinished(const Packet_s2c_ActivenessTaskFinished& reply) {
    if (reply.result != ActivenessResult::Accepted) return;

    // The reply carries totals, not gains: score and times are set, never added.
    activenessInfo.score = reply.score;
    auto& tasks = activenessInfo.tasks;
    auto entry = std::ranges::find(tasks, reply.taskID, &ActivenessInfo::TaskInfo::id);
    // A task not listed yet gets its own entry, and insert returns a valid iterator to it for the
    // next line.
    if (entry == tasks.end()) entry = tasks.insert(entry, {.id = reply.taskID});
    entry->times = cappedTimes(reply.taskID, reply.times);

    if (functionIsOpen(GameFunction::Brisk)) updateBtnAction(BTN_ACTIVENESS, Activeness::haveReward());
}

void transaction_ActivenessGetReward(const Packet_s2c_ActivenessGetReward& reply) {
    if (reply.result != ActivenessResult::Accepted) return;

    activenessInfo.rewards.push_back({reply.rewardID, ActivenessInfo::RewardInfo::Status::Claimed});
    updateBtnAction(BTN_ACTIVENESS, Activeness::haveReward());
}

const Handlers handlers{transaction_ActivenessQueryInfo, transaction_ActivenessTaskFinished,
                        transaction_ActivenessGetReward};

}  // namespace
}  // namespace ink
