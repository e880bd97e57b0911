#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_citytask.h"
#include "game/state/Activeness.h"
#include "game/state/CityTaskStore.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TaskBoards.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// Whether the answer is told: while the board that asked still waits for it, and after the wait only once that board
/// has closed, wherever the player went; the board that he stayed on, or opened again, waits for it no more. The answer
/// is booked either way.
bool tellsBoard(bool waited, const std::optional<Asker>& board) {
    if (!board) return false;
    return isToldFor(waited, *board);
}

bool isTold(PendingRequestQueue<Asker>& asked) {
    const bool waited = asked.isWaiting();
    return tellsBoard(waited, asked.take());
}

void bookHandIn(int money, int contribution, bool tells) {
    if (tells) showTip("CITY_TASK_8", contribution);
    setMoney(g_leadHero.money + money);
    if (GangRecord* gang = ownGang()) gang->iCurContris = saturatingAdd(gang->iCurContris, contribution);
    ++cityTaskInfo.commit_count;
    askCityTasksAgain();
    Activeness::finishTask(Deed::CityTask);
}

void transaction_CityTask_Info(const Packet_S2C_CityTask_Info& reply) {
    cityTaskRefresh.take();
    cityTaskInfo = reply;
    // The panel and the tracker follow the board whether or not it is open: a list read anew after a won war or at
    // login would otherwise leave the shortcut and its glow as they were.
    taskBoardsChanged.emit();
}

void transaction_CityTask_Accept(const Packet_S2C_CityTask_Accept& reply) {
    const bool waited = cityTaskAcceptance.isWaiting();
    const std::optional<CityTaskAsk> asked = cityTaskAcceptance.take();
    const bool isAskerOpen = asked && tellsBoard(waited, asked->board);
    if (reply.result == CityTaskResult::RET_CITYTASK_ACCEPT_TO_MORE) {
        if (isAskerOpen) showTip("cityTask.label.chaoguo");
        return;
    }
    if (reply.result == CityTaskResult::RET_CITYTASK_NO_MORE_ACCEPT_TASK) {
        if (isAskerOpen) showTip("cityTask.label.taskOver");
        return;
    }

    CityTask* task = asked ? cityTaskAt(asked->slot) : nullptr;
    if (reply.result != CityTaskResult::Ok || !task) return;
    task->status = CityTaskStatus::Accepted;
    taskBoardsChanged.emit();
}

void transaction_CityTask_Commit(const Packet_S2C_CityTask_Commit& reply) {
    const bool tells = isTold(cityTaskHandIns);
    if (reply.result == CityTaskResult::Ok) bookHandIn(reply.money, reply.gang_contris, tells);
}

void transaction_CityTask_Accelerate(const Packet_S2C_CityTask_Accelerate& reply) {
    const bool tells = isTold(cityTaskQuickFinishes);
    if (reply.result == CityTaskResult::RET_CITYTASK_NO_GOLD) {
        if (tells) showTip("gang.label.goldNotEnough");
        return;
    }
    if (reply.result != CityTaskResult::Ok) return;
    spendGold(reply.cost);
    bookHandIn(reply.money, reply.gang_contris, tells);
}

void transaction_CityTask_Cancel(const Packet_S2C_CityTask_Cancel& reply) {
    if (!cityTaskGiveUps.take() || reply.result != CityTaskResult::Ok) return;
    for (CityTask& task : cityTaskInfo.tasks) task.status = CityTaskStatus::Open;
    taskBoardsChanged.emit();
}

void transaction_CityTask_Finished(const Packet_S2C_CityTask_Finished& notice) {
    bookCityTaskProgress(notice);
    taskBoardsChanged.emit();
}

void transaction_CityTask_Reset(const Packet_S2C_CityTask_Reset& reply) {
    if (reply.result != CityTaskResult::Ok) return;
    spendGold(reply.cost);
    askCityTasksAgain();
}

void transaction_CityTask_BuyCount(const Packet_S2C_CityTask_BuyCount& reply) {
    if (reply.result != CityTaskBuyResult::Bought) return;
    cityTaskInfo.buy_count = reply.buy_count;
    taskBoardsChanged.emit();
}

const Handlers handlers{transaction_CityTask_Info,       transaction_CityTask_Accept,  transaction_CityTask_Commit,
                        transaction_CityTask_Accelerate, transaction_CityTask_Cancel,  transaction_CityTask_Finished,
                        transaction_CityTask_Reset,      transaction_CityTask_BuyCount};

}  // namespace

}  // namespace ink
