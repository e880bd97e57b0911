
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/screens/boards/CityTaskLayer.h"
#include "game/screens/boards/SubTaskLayer.h"
#include "game/state/Activeness.h"
#include "game/state/CityTaskStore.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TaskBoards.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

void showCityTasks() {
    if (auto* board = findOpen<CityTaskLayer>()) board->refreshTask();
    SubTaskLayer::updateCityTask();
    taskBoardsChanged.emit();
}

void bookHandIn(int money, int contribution) {
    showTip("CITY_TASK_8", contribution);
    setMoney(g_leadHero.money + money);
    if (GangRecord* gang = ownGang()) gang->iCurContris = saturatingAdd(gang->iCurContris, contribution);
    ++cityTaskInfo.commit_count;
    sendAndWait(Packet_C2S_CityTask_Query{});
    Activeness::finishTask(Deed::CityTask);
}

void transaction_CityTask_Info(const Packet_S2C_CityTask_Info& reply) {
    ProgressHUD::close();
    cityTaskInfo = reply;
    auto* board = findOpen<CityTaskLayer>();
    if (!board) return taskBoardsChanged.emit();
    board->select(1);
    showCityTasks();
}

void transaction_CityTask_Accept(const Packet_S2C_CityTask_Accept& reply) {
    ProgressHUD::close();
    const std::optional<int> slot = cityTaskAcceptance.take();
    if (reply.result == CityTaskResult::AcceptedTooMany) return showTip("cityTask.label.chaoguo");
    if (reply.result == CityTaskResult::NoMoreToday) return showTip("cityTask.label.taskOver");

    CityTask* task = slot ? cityTaskAt(*slot) : nullptr;
    if (reply.result != CityTaskResult::Ok || !task) return;
    task->status = CityTaskStatus::Accepted;
    showCityTasks();
}

void transaction_CityTask_Commit(const Packet_S2C_CityTask_Commit& reply) {
    ProgressHUD::close();
    if (reply.result == CityTaskResult::Ok) bookHandIn(reply.money, reply.gang_contris);
}

void transaction_CityTask_Accelerate(const Packet_S2C_CityTask_Accelerate& reply) {
    ProgressHUD::close();
    if (reply.result == CityTaskResult::NoGold) return showTip("gang.label.goldNotEnough");
    if (reply.result != CityTaskResult::Ok) return;
    spendGold(reply.cost);
    bookHandIn(reply.money, reply.gang_contris);
}

void transaction_CityTask_Cancel(const Packet_S2C_CityTask_Cancel& reply) {
    ProgressHUD::close();
    if (reply.result != CityTaskResult::Ok) return;
    for (CityTask& task : cityTaskInfo.tasks) task.status = CityTaskStatus::Open;
    showCityTasks();
}

void transaction_CityTask_Finished(const Packet_S2C_CityTask_Finished& notice) {
    bookCityTaskProgress(notice);
    showCityTasks();
}

void transaction_CityTask_Reset(const Packet_S2C_CityTask_Reset& reply) {
    if (reply.result != CityTaskResult::Ok) return;
    spendGold(reply.cost);
    sendAndWait(Packet_C2S_CityTask_Query{});
}

void transaction_CityTask_BuyCount(const Packet_S2C_CityTask_BuyCount& reply) {
    ProgressHUD::close();
    if (reply.result != CityTaskBuyResult::Bought) return;
    cityTaskInfo.buy_count = reply.buy_count;
    if (auto* board = findOpen<CityTaskLayer>()) board->refreshTask();
    taskBoardsChanged.emit();
}

const Handlers handlers{transaction_CityTask_Info,       transaction_CityTask_Accept,  transaction_CityTask_Commit,
                        transaction_CityTask_Accelerate, transaction_CityTask_Cancel,  transaction_CityTask_Finished,
                        transaction_CityTask_Reset,      transaction_CityTask_BuyCount};

}  // namespace

}  // namespace ink
