
/*
 * Runs the daily task from roll to reward by answering client requests against the session's
 * DailyBoard. A task is rolled for a price, accepted when Offered, and handed in either from
 * Accepted for gold or from TargetReached without charge. Rolling and accepting need board.left
 * above zero, but only a hand-in lowers it. Checks come before payment and payment before any
 * change to the board, so a refused request leaves the board as it was.
 */
#include "game/formulas/dailyTasks.h"

#include "game/formulas/taskBoards.h"
#include "game/formulas/unlocking.h"
#include "game/tables/xml_dailytask.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Gangs.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Story.h"
#include "sandbox/SuitStones.h"

namespace ink::sandbox {
namespace {

using enum DailyResult;
using enum DailyStatus;

/// Until the story and the level open the daily tasks, the record says so and the board stays shut.
void sendInfo(Session& session, const Packet_c2s_DailyTask_Query&) {
    // This is a copy, so marking the reply as an error below does not touch the stored board.
    Packet_s2c_DailyTask_Info info = session.state<DailyBoard>();
    const RoleProgress progress{session.state<RoleRecord>().level, session.state<StoryPlace>().position()};
    if (!isDailyTaskBoardOpen(progress)) info.result = RET_DAILY_ERR;
    session.send(info);
}

// Charges for the roll as it decides, so call it only once the roll is otherwise allowed. A Visit
// costs money alone; the other kinds take tokens first and fall back to gold, and the result tells
// the client which of the two was spent.
DailyResult payRefresh(Session& session, DailyRefresh kind) {
    RoleRecord& role = session.state<RoleRecord>();
    if (kind == DailyRefresh::Visit)
        return role.payMoney(dailyRefreshMoney(role.level)) ? RET_DAILY_OK : RET_DAILY_ERR_NO_MONEY;

    if (kind == DailyRefresh::Meeting && role.vip_level < DAILY_MEETING_VIP_LEVEL) return RET_DAILY_ERR_VIP_LEVEL_LIMIT;
    const DailyRefreshPrice price = dailyRefreshPrice(kind);
    if (session.state<Inventory>().consumeModel(DAILY_REFRESH_TOKEN, price.tokens)) return RET_DAILY_OK_USE_ITEM;
    return role.payGold(price.gold) ? RET_DAILY_OK : RET_DAILY_ERR_NO_GOLD;
}

void rollTask(Session& session, const Packet_c2s_DailyTask_Create& request) {
    DailyBoard& board = session.state<DailyBoard>();
    // The price is charged only in the branch where tasks are left, so a used-up day costs
    // nothing.
    const DailyResult result =
        board.left > 0 ? payRefresh(session, request.refresh_type) : RET_DAILY_ERR_OVER_MAX_DAY_COUNT;
    if (result == RET_DAILY_OK || result == RET_DAILY_OK_USE_ITEM)
        board.roll(request.refresh_type, session.state<RoleRecord>().level);
    // After a refusal this sends the task and refresh type that the board already held.
    session.send(Packet_s2c_DailyTask_Create{result, board.task, board.refresh_type});
}

void acceptTask(Session& session, const Packet_c2s_DailyTask_Accept&) {
    DailyBoard& board = session.state<DailyBoard>();
    if (board.status != Offered || board.left <= 0)
        return session.send(Packet_s2c_DailyTask_Accept{RET_DAILY_ERR_NO_TASK});
    board.status = Accepted;
    // Progress is cleared here and not on giving up, so a task that is taken again starts from
    // zero.
    board.complete = 0;
    session.send(Packet_s2c_DailyTask_Accept{RET_DAILY_OK});
    countSideTaskOf(session, TAKE_DAILY_SIDE_TASK);
}

void giveUp(Session& session, const Packet_c2s_DailyTask_Cancel&) {
    DailyBoard& board = session.state<DailyBoard>();
    if (board.status != Accepted) return session.send(Packet_s2c_DailyTask_Cancel{RET_DAILY_ERR_NO_ACCEPT});
    // The same task is on offer again, and board.left is unchanged because giving up uses no turn.
    board.status = Offered;
    session.send(Packet_s2c_DailyTask_Cancel{RET_DAILY_OK});
}

// Claim needs a reached target and is free. The other way finishes an Accepted task for gold, and
// its status is checked first so that a wrong state is never charged.
DailyResult checkHandIn(Session& session, DailySubmit way) {
    const DailyStatus status = session.state<DailyBoard>().status;
    if (way == DailySubmit::Claim) return status == TargetReached ? RET_DAILY_OK : RET_DAILY_ERR_NO_COMPLETE;
    if (status != Accepted) return RET_DAILY_ERR_NO_ACCEPT;
    return session.state<RoleRecord>().payGold(dailyQuickFinishPrice()) ? RET_DAILY_OK : RET_DAILY_ERR_NO_GOLD;
}

/// A box pays its crystals and its gang's contribution beside the purse, as the client books them.
void openBox(Session& session, const DailyTaskBox& box) {
    grantReward(session, box);
    for (const auto& [kind, amount] : box.list) session.state<StoneHoard>().crystals[kind] += amount;
    const int gangId = session.state<RoleRecord>().iGangId;
    // Gang id 0 means no gang; then, or if the lookup finds none, the contribution is dropped and
    // the rest of the box still counts.
    if (SandboxGang* gang = gangId == 0 ? nullptr : session.sandbox.state<GangWorld>().find(gangId)) {
        gang->contris += box.gangcontris;
    }
}

void handIn(Session& session, const Packet_c2s_DailyTask_Submit& request) {
    const DailyResult result = checkHandIn(session, request.submitType);
    if (result != RET_DAILY_OK) return session.send(Packet_s2c_DailyTask_Submit{result});

    DailyBoard& board = session.state<DailyBoard>();
    // Neither way of handing in accepts this status, so a repeated request cannot pay the same
    // task twice.
    board.status = HandedIn;
    board.day_score += board.task.task_score;
    --board.left;
    // Boxes count from 1 and board.point is the last one opened. One task can open several: with
    // point at 1 and a score that reaches the marks of 2 and 3, both open and point ends at 3.
    while (board.point < DAILY_SCORE_BOXES && board.day_score >= g_dailyTaskConfig->score.at(board.point + 1)) {
        openBox(session, g_dailyTaskConfig->points.at(++board.point));
    }
    const DailyTaskQuality& grade = *dailyTaskGrade(board.task);
    grantReward(session, {.prestige = grade.prestige, .stamina = grade.stamina});
    session.send(
        Packet_s2c_DailyTask_Submit{RET_DAILY_OK, board.point, board.day_score, board.left, 1, request.submitType});
    countSideTaskOf(session, DAILY_DONE_SIDE_TASK);
}

void buyTask(Session& session, const Packet_c2s_DailyTask_BuyTimes&) {
    DailyBoard& board = session.state<DailyBoard>();
    // An order item is used before gold and does not raise buy_times, which counts gold purchases
    // only.
    if (takeItem(session, DAILY_TASK_ORDER)) {
        // The reply to a spent order changes no count, so the record goes first.
        ++board.left;
        sendInfo(session, {});
        return session.send(Packet_s2c_DailyTask_BuyTimes{RET_DAILY_OK, 0});
    }
    const int price = g_dailyTaskConfig->buy_price;
    if (!session.state<RoleRecord>().payGold(price))
        return session.send(Packet_s2c_DailyTask_BuyTimes{RET_DAILY_ERR_NO_GOLD});
    ++board.left;
    ++board.buy_times;
    session.send(Packet_s2c_DailyTask_BuyTimes{RET_DAILY_OK, price});
}

void resetBoxes(Session& session, const Packet_c2s_DailyTask_Reset&) {
    DailyBoard& board = session.state<DailyBoard>();
    // The boxes are tested first, so the book is not taken while one is still unopened.
    if (board.point < DAILY_SCORE_BOXES || !takeItem(session, DAILY_RESET_BOOK)) {
        return session.send(Packet_s2c_DailyTask_Reset{RET_DAILY_ERR});
    }
    // The score starts again with the boxes, or the next hand-in would open them all at once;
    // left, status and buy_times stay.
    board.point = board.day_score = board.complete = 0;
    session.send(Packet_s2c_DailyTask_Reset{RET_DAILY_OK});
}

const Feature dailyTasks([](Sandbox& sandbox) {
    sandbox.on(sendInfo);
    sandbox.on(rollTask);
    sandbox.on(acceptTask);
    sandbox.on(giveUp);
    sandbox.on(handIn);
    sandbox.on(buyTask);
    sandbox.on(resetBoxes);
});

}  // namespace

}  // namespace ink::sandbox
