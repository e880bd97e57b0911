#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/travelBoard.h"
#include "game/protocol/Dispatch.h"
#include "game/state/Activeness.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

// The travel state is booked here whether or not the board is open, and an action's answer only for a request that the
// store keeps: one sent again after the first one's time-out is answered twice, and each answer is booked and told by
// its own request. The board and its panels follow `travelChanged` while they are open.

using Kind = TravelChange::Kind;
constexpr auto OK = TravelResult::Ok;

void changed(Kind kind, int gridId = 0) {
    travelChanged.emit({.kind = kind, .gridId = gridId});
}

/// The answer to a request of the board, for the board that sent it; `waitedFor` tells whether the player still waited
/// for it there.
void answered(Kind kind, TravelResult result, const Asker& board, bool waitedFor) {
    travelChanged.emit({.kind = kind, .result = result, .asker = board, .waitedFor = waitedFor});
}

void transaction_Travel_Enter(const Packet_S2C_Travel_Enter& reply) {
    if (!travelState.entriesAsked.take()) return;
    travelState.entry = reply.result == OK ? TravelEntry::Accepted : TravelEntry::Refused;
    travelState.entriesAnswered.push_back(travelState.entry);
    if (reply.result != OK) changed(Kind::Refused);
}

void transaction_Travel_Leave(const Packet_S2C_Travel_Leave& reply) {
    // A refused leave answered after its time-out may be followed by the answer to the next one, which lets the player
    // go.
    if (!travelState.leaving.take()) return;
    if (reply.result == OK) changed(Kind::Left);
}

void transaction_Travel_GetTravelInfo(const Packet_S2C_Travel_GetTravelInfo& reply) {
    travelState.info = reply.info;
    changed(Kind::RoleInfo);
    // Only the entry that this state follows opens the board, and only when that entry was accepted: a refused entry
    // leaves the player where he is even after an earlier one of this run was let in, since the server has just said
    // no, and a state that no entry asked for opens nothing.
    if (travelState.entriesAnswered.empty()) return;
    const TravelEntry answer = travelState.entriesAnswered.front();
    travelState.entriesAnswered.pop_front();
    if (answer != TravelEntry::Accepted) return;
    changed(Kind::Entered);
    travelBoardOpens.emit();
}

void transaction_Travel_GetGridsInfo(const Packet_S2C_Travel_GetGridsInfo& page) {
    std::vector<TravelBoardCell> received;
    received.reserve(page.info.size());
    for (const GridInfo& cell : page.info) received.push_back(TravelBoardCell::received(cell));
    // The board holds the cells gathered so far, and draws them once they are all there. The pages gather in the
    // board's own list, so that a cell updated between two of them keeps its update.
    if (!travelState.cells) travelState.cells.emplace();
    mergePage(*travelState.cells, page.header, received);
    if (page.header.isLast()) changed(Kind::Cells);
}

void transaction_Travel_GetGridPlayers(const Packet_S2C_Travel_GetGridPlayers& page) {
    mergePage(travelState.playerPages, page.header, page.info);
    if (!page.header.isLast()) return;
    // Each list answers the oldest ask that has none yet; a later ask's list follows it.
    std::deque<int>& asked = travelState.playersAsked;
    const int gridId = !asked.empty() ? asked.front() : travelState.cellPlayers ? travelState.cellPlayers->gridId : 0;
    if (!asked.empty()) asked.pop_front();
    travelState.cellPlayers = TravelCellPlayers{.gridId = gridId, .players = std::move(travelState.playerPages)};
    travelState.playerPages.clear();
    // The player's own row carries the player's own status.
    if (travelState.info) {
        for (const GridPlayer& row : travelState.cellPlayers->players) {
            if (isOwnTravelRow(row)) travelState.info->status = row.status;
        }
    }
    changed(Kind::Players, gridId);
}

void transaction_Travel_Dice(const Packet_S2C_Travel_Dice& reply) {
    const bool waitedFor = travelState.dice.isWaiting();
    const auto asked = travelState.dice.take();
    if (!asked) return;
    if (reply.result == OK && travelState.info) travelState.info->current_dice_point = reply.dice_point;
    answered(Kind::Rolled, reply.result, asked->board, waitedFor);
}

void transaction_Travel_BeginAction(const Packet_S2C_Travel_BeginAction& reply) {
    const bool waitedFor = travelState.beginning.isWaiting();
    const auto asked = travelState.beginning.take();
    if (!asked) return;
    if (reply.result == OK && travelState.info) travelState.info->current_grid_id = reply.dst_id;
    answered(Kind::Began, reply.result, asked->board, waitedFor);
}

void transaction_Travel_ArriveDst(const Packet_S2C_Travel_ArriveDst& reply) {
    const bool waitedFor = travelState.arrival.isWaiting();
    const auto asked = travelState.arrival.take();
    if (!asked) return;
    if (reply.result == OK && travelState.info) {
        TravelRoleInfo& info = *travelState.info;
        info.current_action_points = reply.current_action_points;
        info.current_dice_point = 0;
        info.operate_num = 0;
    }
    // The arrival counts for the day also when the board that asked has closed, or was opened again, before it came.
    if (reply.result == OK) Activeness::finishTask(Deed::Travel);
    answered(Kind::Arrived, reply.result, asked->board, waitedFor);
}

void transaction_Travel_AddActionPoint(const Packet_S2C_Travel_AddActionPoint& reply) {
    const std::optional<TravelActionPurchase> paid = travelState.actionPoints.take();
    if (!paid || reply.result != OK || !travelState.info) return;
    travelState.info->current_action_points = reply.current_action;
    // Only points paid in gold step the price, and only they change the gold on the status bar.
    if (paid == TravelActionPurchase::Gold) {
        travelState.info->current_buy_action_times += 1;
        updateTotalGold();
    }
    changed(Kind::ActionPoints);
}

void countOperation() {
    if (travelState.info) travelState.info->operate_num += 1;
}

void transaction_Travel_GetGridReward(const Packet_S2C_Travel_GetGridReward& reply) {
    const bool waitedFor = travelState.gridReward.isWaiting();
    const auto taken = travelState.gridReward.take();
    if (!taken) return;
    const TravelRewardAsked* asked = &taken->sent;
    // An opened treasure is an action on the cell, as a dig or a boss attack is; an encounter's reward is not. One
    // answered after the player has walked on counts for the cell it was asked on, not the one he stands on now.
    const bool stillThere = travelState.info && travelState.info->current_grid_id == asked->gridId;
    if (reply.result == OK && asked->type == TravelCell::GRID_TREASURE && stillThere) countOperation();
    travelChanged.emit({.kind = Kind::CellRewarded,
                        .gridId = asked->gridId,
                        .result = reply.result,
                        .asker = taken->board,
                        .waitedFor = waitedFor});
}

void transaction_Travel_Meditation(const Packet_S2C_Travel_Meditation& reply) {
    const bool waitedFor = travelState.meditation.isWaiting();
    const std::optional<Asker> board = travelState.meditation.take();
    if (!board) return;
    // A seat taken without a fight has no report.
    const ReportID report = reply.fight_result != TRAVEL_NO_FIGHT ? reply.fight_report.value_or(0) : 0;
    travelChanged.emit(
        {.kind = Kind::Meditated, .result = reply.result, .report = report, .asker = *board, .waitedFor = waitedFor});
}

void transaction_Travel_AcceptGoods(const Packet_S2C_Travel_AcceptGoods& reply) {
    const bool waitedFor = travelState.goods.isWaiting();
    const auto asked = travelState.goods.take();
    if (!asked) return;
    if (reply.result == OK && travelState.info) travelState.info->status.set(TravelStatus::ESCORTING, true);
    answered(Kind::GoodsAnswered, reply.result, asked->board, waitedFor);
}

void transaction_Travel_RobGoods(const Packet_S2C_Travel_RobGoods& reply) {
    const bool waitedFor = travelState.robbery.isWaiting();
    const auto asked = travelState.robbery.take();
    if (!asked) return;
    travelChanged.emit({.kind = Kind::Robbed,
                        .result = reply.result,
                        .report = reply.fight_report,
                        .asker = asked->board,
                        .waitedFor = waitedFor});
}

void transaction_Travel_AtkBoss(const Packet_S2C_Travel_AtkBoss& reply) {
    const bool waitedFor = travelState.bossAttack.isWaiting();
    const auto asked = travelState.bossAttack.take();
    if (!asked) return;
    if (reply.result == OK && travelState.info) {
        // The first attack after arriving is the plain one; every later one steps the forced price.
        TravelRoleInfo& info = *travelState.info;
        info.operate_num += 1;
        if (info.operate_num > 1) info.forceAtkBossTimes += 1;
    }
    travelChanged.emit({.kind = Kind::BossAttacked,
                        .result = reply.result,
                        .report = reply.fight_report,
                        .asker = asked->board,
                        .waitedFor = waitedFor});
}

void transaction_Travel_BuyInn(const Packet_S2C_Travel_BuyInn& reply) {
    const bool waitedFor = travelState.inn.isWaiting();
    const auto inn = travelState.inn.take();
    if (!inn) return;
    travelChanged.emit({.kind = Kind::InnBought,
                        .gridId = inn->sent,
                        .result = reply.result,
                        .asker = inn->board,
                        .waitedFor = waitedFor});
}

void transaction_Travel_Dig(const Packet_S2C_Travel_Dig& reply) {
    const bool waitedFor = travelState.digging.isWaiting();
    const auto asked = travelState.digging.take();
    if (!asked) return;
    if (reply.result == OK) countOperation();
    travelChanged.emit({.kind = Kind::Dug,
                        .result = reply.result,
                        .found = reply.has_reward != 0,
                        .asker = asked->board,
                        .waitedFor = waitedFor});
}

void transaction_Travel_GetTravelEvents(const Packet_S2C_Travel_GetTravelEvents& page) {
    if (!travelState.eventLog.peek()) return;
    mergePage(travelState.eventPages, page.header, page.info);
    if (!page.header.isLast()) return;
    const bool waitedFor = travelState.eventLog.isWaiting();
    const Asker board = travelState.eventLog.take()->board;
    travelState.events = std::move(travelState.eventPages);
    travelState.eventPages.clear();
    travelChanged.emit({.kind = Kind::Events, .asker = board, .waitedFor = waitedFor});
}

void transaction_Travel_GetPassReward(const Packet_S2C_Travel_GetPassReward& reply) {
    const bool waitedFor = travelState.passReward.isWaiting();
    if (!travelState.passReward.take()) return;
    if (reply.result == OK && travelState.info) travelState.info->current_grid_id = 1;
    // The lap is over whichever board is open: the player stands on cell 1 there too.
    travelChanged.emit({.kind = Kind::PassRewarded, .result = reply.result, .waitedFor = waitedFor});
}

void transaction_Travel_UpdateGridsInfo(const Packet_S2C_Travel_UpdateGridsInfo& reply) {
    const int gridId = reply.grid_info.grid_id;
    TravelBoardCell* cell = travelState.findCell(gridId);
    if (cell == nullptr) return;
    *cell = TravelBoardCell::received(reply.grid_info);
    changed(Kind::Cell, gridId);
}

/// The page that pre-loads a battle report, on the report host.
std::string reportPreloader() {
    return fmt::format("http://{}/1.1.7/Preloader.html", preferences().getString(pref::SER_HOST));
}

/// A notice about another player: the name links to the player's card, and a fight, when there was one, to its replay.
void postTravelNotice(ChatChannel channel, Markup text, std::int16_t innerForceLvl, std::int32_t innerForceRound,
                      ReportID report) {
    if (report != 0) {
        text = joinMarkup({text, colored(reportLink(reportPreloader(), report, inBrackets(commonText("TRAVEL_7_1"))),
                                         Color(0x00, 0xFF, 0x00))});
    }
    chatMsgNTF({.channel_id = channel,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = innerForceLvl,
                .innerForceRound = innerForceRound,
                .message = text.str()});
}

void transaction_Travel_MeditationNtf(const Packet_S2C_Travel_MeditationNtf& notice) {
    postTravelNotice(ChatChannel::CC_SYSTEM, markupText("TRAVEL_15", ChatNameLink(notice.name, notice.innerForceLvl)),
                     notice.innerForceLvl, notice.innerForceRound, notice.meditation_report);
}

void transaction_Travel_BossDeadNtf(const Packet_S2C_Travel_BossDeadNtf& notice) {
    // A boss that the table lacks goes unnamed; the line still tells who killed it.
    const TravelNpc* boss = travelGridNpc(notice.grid_id, notice.boss_id);
    const Markup bossName = boss ? colored(boss->name, Color(0xFF, 0x00, 0x00)) : Markup();
    postTravelNotice(ChatChannel::CC_ALL_SERVER,
                     markupText("TRAVEL_24", ChatNameLink(notice.name, notice.innerForceLvl), bossName),
                     notice.innerForceLvl, notice.innerForceRound, notice.fight_report);
}

void transaction_Travel_RobGoodsNtf(const Packet_S2C_Travel_RobGoodsNtf& notice) {
    postTravelNotice(ChatChannel::CC_SYSTEM, markupText("TRAVEL_7", ChatNameLink(notice.name, notice.innerForceLvl)),
                     notice.innerForceLvl, notice.innerForceRound, notice.fight_report);
}

void transaction_Travel_RoleUpdateNtf(const Packet_S2C_Travel_RoleUpdateNtf& notice) {
    if (!travelState.info) return;
    travelState.info->current_action_points = notice.current_action_points;
    changed(Kind::ActionPoints);
}

void transaction_Travel_GoodsEndNtf(const Packet_S2C_Travel_GoodsEndNtf&) {
    // The goods are delivered whether or not the board is open, and the state that the board reads says so at once;
    // only a board that is open shows the end.
    if (travelState.info) travelState.info->status.set(TravelStatus::ESCORTING, false);
    changed(Kind::GoodsEnded);
}

void transaction_Travel_DoubleMeditationReward(const Packet_S2C_Travel_DoubleMeditationReward&) {
    if (!travelState.doubling.take()) return;
}

const Handlers handlers{transaction_Travel_Enter,
                        transaction_Travel_Leave,
                        transaction_Travel_GetTravelInfo,
                        transaction_Travel_GetGridsInfo,
                        transaction_Travel_GetGridPlayers,
                        transaction_Travel_Dice,
                        transaction_Travel_BeginAction,
                        transaction_Travel_ArriveDst,
                        transaction_Travel_AddActionPoint,
                        transaction_Travel_GetGridReward,
                        transaction_Travel_Meditation,
                        transaction_Travel_AcceptGoods,
                        transaction_Travel_RobGoods,
                        transaction_Travel_AtkBoss,
                        transaction_Travel_BuyInn,
                        transaction_Travel_Dig,
                        transaction_Travel_GetTravelEvents,
                        transaction_Travel_GetPassReward,
                        transaction_Travel_UpdateGridsInfo,
                        transaction_Travel_MeditationNtf,
                        transaction_Travel_BossDeadNtf,
                        transaction_Travel_RobGoodsNtf,
                        transaction_Travel_RoleUpdateNtf,
                        transaction_Travel_GoodsEndNtf,
                        transaction_Travel_DoubleMeditationReward};

}  // namespace
}  // namespace ink
