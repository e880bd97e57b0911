
#include <optional>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/state/Activeness.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TaskBoards.h"
#include "game/tables/xml_dailytask.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void setStatus(DailyStatus status) {
    dailyTaskData.status = status;
    taskBoardsChanged.emit();
}

void transaction_DailyTask_Info(const Packet_s2c_DailyTask_Info& reply) {
    // Everything that shows the record redraws from the new one, not only after a refused one: the tracker and the
    // board read it whole, and a redraw of what they already show changes nothing on screen.
    dailyTaskData = reply;
    taskBoardsChanged.emit();
}

void transaction_DailyTask_Create(const Packet_s2c_DailyTask_Create& reply) {
    // The reply names the roll that it pays for, so one that no request waits for is booked too.
    const bool waitedFor = dailyTaskRolls.isWaiting();
    const std::optional<Asker> taken = dailyTaskRolls.take();
    const Asker asked = waitedFor && taken ? *taken : Asker{};
    const bool withTokens = reply.result == DailyResult::RET_DAILY_OK_USE_ITEM;
    // A refusal is told while the board that asked is open, and the player still waits there. Once the wait gave up he
    // has gone on, even on that board: a roll is booked, and the board shows its task without the effect, as any other
    // board would; a refusal is told only once that board has closed.
    if (reply.result != DailyResult::RET_DAILY_OK && !withTokens) {
        const bool told = taken && isToldFor(waitedFor, *taken);
        if (told) showTip("dailytask.label.createFail");
        return;
    }

    dailyTaskData.result = reply.result;
    dailyTaskData.task = reply.task;
    dailyTaskData.refresh_type = reply.refresh_type;
    dailyTaskData.status = DailyStatus::Offered;
    payDailyRefresh(reply.refresh_type, withTokens);
    dailyTaskRolled.emit(asked);
}

/// Whether an answer was asked for, and whether it is told: over the board that asked, while the player still waits
/// there. One who gave up waiting has gone on: he hears of it once that board has closed, and nothing over the board
/// that he stayed on.
struct BoardAnswer {
    bool asked;
    bool told;
};

BoardAnswer answerTo(PendingRequestQueue<Asker>& requests) {
    const bool waitedFor = requests.isWaiting();
    const std::optional<Asker> asked = requests.take();
    return {asked.has_value(), asked && isToldFor(waitedFor, *asked)};
}

// The task is taken or given up whether or not the board that asked is still open, and told as `answerTo` says. An
// answer that nobody asked for changes nothing: it names no task.
void transaction_DailyTask_Accept(const Packet_s2c_DailyTask_Accept& reply) {
    const BoardAnswer answer = answerTo(dailyTaskAcceptances);
    if (!answer.asked || reply.result != DailyResult::RET_DAILY_OK) return;
    dailyTaskData.complete = 0;
    setStatus(DailyStatus::Accepted);
    if (answer.told) showTip("dailytask.label.acceptSuc");
}

void transaction_DailyTask_Cancel(const Packet_s2c_DailyTask_Cancel& reply) {
    const BoardAnswer answer = answerTo(dailyTaskGiveUps);
    if (!answer.asked || reply.result != DailyResult::RET_DAILY_OK) return;
    setStatus(DailyStatus::Offered);
    if (answer.told) showTip("dailytask.label.giveupSuc");
}

void transaction_DailyTask_Complete(const Packet_s2c_DailyTask_Complete& notice) {
    if (notice.result != DailyResult::RET_DAILY_OK) return;
    dailyTaskData.complete = notice.complete;
    const DailyTaskQuality* grade = dailyTaskGrade(dailyTaskData.task);
    // A count past the target can be claimed too, or the task would stay unclaimable; one after the hand-in is late.
    const bool isReached = grade && notice.complete >= grade->count;
    if (isReached && dailyTaskData.status != DailyStatus::HandedIn) return setStatus(DailyStatus::TargetReached);
    taskBoardsChanged.emit();
}

void transaction_DailyTask_Submit(const Packet_s2c_DailyTask_Submit& reply) {
    // The reply names how it was handed in, so one that no request waits for is booked too; the gains of the boxes
    // that it scores are told while the player still waits for it, and after the wait once the board that asked has
    // closed, but not over the board that he stayed on.
    const bool waitedFor = dailyTaskHandIns.isWaiting();
    const Asker asked = dailyTaskHandIns.take().value_or(Asker{});
    if (reply.result != DailyResult::RET_DAILY_OK) return;
    const bool told = waitedFor || !isStillOpen(asked);

    const int oldPoint = std::exchange(dailyTaskData.point, reply.point);
    dailyTaskData.day_score = reply.score;
    dailyTaskData.left = reply.left;
    if (reply.submitType == DailySubmit::QuickFinish) spendGold(dailyQuickFinishPrice());
    dailyTaskData.status = DailyStatus::HandedIn;
    dailyTaskHandedIn.emit(asked);
    taskBoardsChanged.emit();
    grantDailyRewards(oldPoint, told);
    Activeness::finishTask(Deed::DailyTask);
}

void transaction_DailyTask_BuyTimes(const Packet_s2c_DailyTask_BuyTimes& reply) {
    // The reply names what it charged, so one that no request waits for is booked too. A purchase goes without a busy
    // indicator, so no wait gives up on it: the player's own is told when it comes, also once the board that asked has
    // closed.
    const bool asked = dailyTaskPurchases.take().has_value();
    if (reply.result == DailyResult::RET_DAILY_ERR_NO_GOLD) {
        if (asked) showTip("common.label.notEnoughGold");
        return;
    }
    if (reply.result != DailyResult::RET_DAILY_OK) return;

    if (reply.cost == 0 && asked) showTip("DAILY_TASK_33");
    if (reply.cost > 0) {
        spendGold(reply.cost);
        dailyTaskData.left = saturatingAdd(dailyTaskData.left, 1);
        dailyTaskData.buy_times = saturatingAdd(dailyTaskData.buy_times, 1);
    }
    taskBoardsChanged.emit();
}

void transaction_DailyTask_Reset(const Packet_s2c_DailyTask_Reset& reply) {
    // A reset made once the player gave up waiting for it is booked, and opens no board over where he went on to, such
    // as the daily menu of the same city.
    const bool waitedFor = dailyTaskReset.isWaiting();
    const std::optional<Asker> asked = dailyTaskReset.take();
    if (reply.result != DailyResult::RET_DAILY_OK) return;
    dailyTaskData.point = dailyTaskData.complete = dailyTaskData.day_score = 0;
    taskBoardsChanged.emit();
    if (asked && waitedFor) dailyTaskResetDone.emit(*asked);
}

const Handlers handlers{transaction_DailyTask_Info,     transaction_DailyTask_Create,   transaction_DailyTask_Accept,
                        transaction_DailyTask_Cancel,   transaction_DailyTask_Complete, transaction_DailyTask_Submit,
                        transaction_DailyTask_BuyTimes, transaction_DailyTask_Reset};

}  // namespace

}  // namespace ink
