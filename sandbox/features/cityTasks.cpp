/*
 * Answers the client's requests about the role's board of city tasks, whose state is kept in the
 * session's CityBoard. A task goes from Open to Accepted in take(), and is paid for by settle()
 * either once it is Complete or, for gold, straight from Accepted. Settling counts one hand-in and
 * deals the board anew. Requests that name a task look it up through taskThatIs(), so one in the
 * wrong status is refused before anything is paid or changed.
 */
#include "game/formulas/cityTasks.h"

#include <algorithm>

#include "game/formulas/taskBoards.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Gangs.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using enum CityTaskResult;
using enum CityTaskStatus;

void sendInfo(Session& session, const Packet_C2S_CityTask_Query&) {
    session.send<Packet_S2C_CityTask_Info>(session.state<CityBoard>());
}

// Null stands both for an index the board does not have and for a task in another status, so
// callers answer Failed to either.
CityTask* taskThatIs(CityTaskStatus status, Session& session, int index) {
    CityTask* task = session.state<CityBoard>().find(index);
    return task && task->status == status ? task : nullptr;
}

CityTaskResult take(Session& session, int index) {
    const CityBoard& board = session.state<CityBoard>();
    const int limit = vipPrivilegeAt(session.state<RoleRecord>().vip_level, VipPrivilege::CityTasks);
    // Hand-ins are counted here, not acceptances: with a VIP limit of 3 and 1 bought, a role that
    // has handed in 4 is refused, and giving a task up uses nothing.
    if (board.commit_count >= limit + board.buy_count) return RET_CITYTASK_NO_MORE_ACCEPT_TASK;
    // A Complete task that still waits to be handed in blocks a new one just as an Accepted one
    // does.
    if (std::ranges::any_of(board.tasks, [](const CityTask& task) { return task.status != Open; }))
        return RET_CITYTASK_ACCEPT_TO_MORE;

    CityTask* task = taskThatIs(Open, session, index);
    if (!task) return Failed;
    task->status = Accepted;
    return Ok;
}

void acceptTask(Session& session, const Packet_C2S_CityTask_Accept& request) {
    session.send(Packet_S2C_CityTask_Accept{take(session, request.index)});
}

// Only an Accepted task can go back to Open; a Complete one is refused and keeps its status.
void giveUp(Session& session, const Packet_C2S_CityTask_Cancel& request) {
    CityTask* task = taskThatIs(Accepted, session, request.index);
    if (task) task->status = Open;
    session.send(Packet_S2C_CityTask_Cancel{task ? Ok : Failed});
}

/// Pays for the task, and deals the next ones. The contribution goes to the role's points, as the client counts it,
/// and to the gang's total.
const ResourceReward& settle(Session& session, const CityTask& task) {
    // The reward is looked up before deal(), since the task belongs to the board that is then
    // dealt again; callers likewise must not read their task after settle().
    const ResourceReward& reward = *cityTaskReward(task.degree, task.index);
    grantReward(session, reward);
    session.state<GangStanding>().points += contributeToGang(session, reward.gangcontris);
    CityBoard& board = session.state<CityBoard>();
    ++board.commit_count;
    board.deal();
    return reward;
}

void handIn(Session& session, const Packet_C2S_CityTask_Commit& request) {
    const CityTask* task = taskThatIs(Complete, session, request.index);
    if (!task) return session.send(Packet_S2C_CityTask_Commit{Failed});
    const ResourceReward& reward = settle(session, *task);
    session.send(Packet_S2C_CityTask_Commit{Ok, floorToInt(reward.money), reward.gangcontris});
}

void finishAtOnce(Session& session, const Packet_C2S_CityTask_Accelerate& request) {
    const CityTask* task = taskThatIs(Accepted, session, request.index);
    if (!task) return session.send(Packet_S2C_CityTask_Accelerate{Failed});
    const int price = floorToInt(cityTaskQuickPrice());
    // Gold is taken only after the task is known to be Accepted, so a refused index costs nothing.
    if (!session.state<RoleRecord>().payGold(price))
        return session.send(Packet_S2C_CityTask_Accelerate{RET_CITYTASK_NO_GOLD});
    const ResourceReward& reward = settle(session, *task);
    session.send(Packet_S2C_CityTask_Accelerate{Ok, floorToInt(reward.money), reward.gangcontris, price});
}

void redraw(Session& session, const Packet_C2S_CityTask_Reset&) {
    const int price = floorToInt(cityTaskRedrawPrice());
    if (!session.state<RoleRecord>().payGold(price))
        return session.send(Packet_S2C_CityTask_Reset{RET_CITYTASK_NO_GOLD});
    session.state<CityBoard>().deal();
    session.send(Packet_S2C_CityTask_Reset{Ok, price});
}

void buyHandIn(Session& session, const Packet_C2S_CityTask_BuyCount&) {
    CityBoard& board = session.state<CityBoard>();
    RoleRecord& role = session.state<RoleRecord>();
    // The price follows from the count before this purchase: with 2 bought, it is
    // cityTaskBuyPrice(2), and the reply then carries 3.
    if (!role.payGold(cityTaskBuyPrice(board.buy_count))) {
        return session.send(Packet_S2C_CityTask_BuyCount{CityTaskBuyResult::Refused});
    }
    session.send(Packet_S2C_CityTask_BuyCount{CityTaskBuyResult::Bought, ++board.buy_count, role.golds});
    // The client does not read the gold of that reply.
    session.send(Packet_S2C_RoleStatusNtf{role.money, floorToInt(role.golds)});
}

void countStrengthening(Session& session, const Packet_C2S_StrengthenEquip&) {
    countCityTask(session, CityTaskType::Strengthen);
}

const Feature cityTasks([](Sandbox& sandbox) {
    sandbox.on(sendInfo);
    sandbox.on(acceptTask);
    sandbox.on(giveUp);
    sandbox.on(handIn);
    sandbox.on(finishAtOnce);
    sandbox.on(redraw);
    sandbox.on(buyHandIn);
    sandbox.alsoOn(countStrengthening);
});

}  // namespace

}  // namespace ink::sandbox
