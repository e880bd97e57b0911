#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/state/Progress.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

/// The last step of the login.
void transaction_TaskCurrentResult(const Packet_S2C_TaskCurrentResult& reply) {
    if (!pendingTaskPosition.take()) return;
    currentTask = {reply.chapter_id, reply.task_id, reply.task_step, reply.task_status};
    Task::init();
    taskPositionLoaded.emit();
}

void transaction_GetRewardResult(const Packet_S2C_GetRewardResult& reply) {
    const bool waitedFor = pendingTaskReward.isWaiting();
    const std::optional<TaskRewardClaim> claim = pendingTaskReward.take();
    if (!claim) return;
    // The antecedent that the reward popup listed is paid with the rest; the items come by the bag's own messages. The
    // gains are told while the player waits for them. Once the wait gave up they are booked without a tip over the
    // popup that claimed, where the player stayed, and told once it has closed.
    RewardData gains{.money = reply.money, .antecedents = reply.antecedent, .xiuwei = reply.xiuwei};
    for (const HeroExpGain& hero : reply.hero) gains.hero.push_back({hero.hero_id, hero.exp});
    waitedFor || !isStillOpen(claim->asker) ? updateRewardData(gains) : bookRewardData(gains);
    taskRewarded.emit();
    // The reply is so late that the player has left the city: the story goes on all the same, or a hero that joins
    // here would never be invited.
    if (currentTask.task_step == TASK_STEP_HAND_IN) Task::continueAfterReward();
}

void transaction_TaskCounterNtf(const Packet_S2C_TaskCounterNtf& counter) {
    if (!Task::currentTask()) return;
    haskillednum = counter.count;
    // In a story instance the task moves on when the player leaves it. A count that passes the target at one go
    // moves it on as well: waiting for the exact count would leave a done hunt unfinished until the next login.
    if (mapKindOf(g_leadHero.map_id) == MapKind::OpenMap && Task::finishFightIfDone()) return;
    taskChanged.emit();
}

// The chapter that the server names is not shown: the tasks come in their order anyway.
void transaction_GetFirstUnrewardResult(const Packet_S2C_GetFirstUnrewardResult&) {}

const Handlers handlers{transaction_TaskCurrentResult, transaction_GetRewardResult, transaction_TaskCounterNtf,
                        transaction_GetFirstUnrewardResult};

}  // namespace
}  // namespace ink
