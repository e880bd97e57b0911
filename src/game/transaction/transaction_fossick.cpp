#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/state/Activeness.h"
#include "game/state/FossickStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_fossickItem.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The board, the hammers, the money and gold of a grow and the rewards are booked here, whether or not the hunt screen
// is open, and only for a request that the store keeps. The screen plays the effects afterwards.

using Kind = FossickChange::Kind;

bool isLevel(int level) {
    return level >= 1 && level <= FOSSICK_TOP_LEVEL;
}

std::optional<FossickLogLine> prizeOf(int level, int index) {
    const auto* prizes = g_fossickItem->rewardPic.find(level);
    const FossickPrize* prize = prizes ? prizes->find(index) : nullptr;
    if (!prize) return std::nullopt;
    return FossickLogLine{.level = level, .itemId = prize->itemId, .count = prize->itemCount};
}

void addLogLine(const FossickLogLine& line) {
    auto& log = fossickState.rewardLog;
    log.push_front(line);
    if (log.size() > FOSSICK_LOG_LINES) log.pop_back();
}

FossickChange snapshot(Kind kind, const FossickBoxInfo& board) {
    FossickChange change{.kind = kind};
    for (std::size_t index = 0; index < board.boxes.size(); ++index) {
        change.levelsBefore[index] = board.boxes[index].level;
        change.brokenBefore[index] = board.boxes[index].broken;
    }
    return change;
}

void transaction_Fossick_Base_Info(const Packet_S2C_Fossick_Base_Info& reply) {
    FossickBoxInfo board{.left_count = reply.left_count, .cur_count = reply.cur_count};
    for (std::size_t index = 0; index < board.boxes.size(); ++index) {
        const FossickBox& sent = reply.boxes[index];
        // A level outside the table's stands as the nearest one it has.
        board.boxes[index] = HuntBox{.level = std::clamp<int>(sent.box_type, 1, FOSSICK_TOP_LEVEL),
                                     .itemIdx = sent.item_idx,
                                     .broken = sent.is_broken == 1};
    }
    fossickState.boxInfo = board;
    // The log starts empty with each board; the private log that follows fills it.
    fossickState.rewardLog.clear();
    const bool entered = fossickState.entry.take().has_value();
    // An automatic run does not outlive the screen that ran it: the way in opens that screen anew.
    if (entered) fossickState.autoRun.reset();
    fossickChanged.emit({.kind = entered ? Kind::Entered : Kind::Board});
}

void transaction_Fossick_Open_Box(const Packet_S2C_Fossick_Open_Box& reply) {
    if (!fossickState.boxInfo || reply.index < 0 || reply.index >= MAX_FOSSICK_BOX_COUNT) return;
    FossickBoxInfo& board = *fossickState.boxInfo;
    const int number = reply.index + 1;
    HuntBox& box = board.box(number);
    if (!box.isClicking) return;
    // A refusal keeps the box in flight.
    if (reply.result != FossickOpenResult::Opened) return;
    box.isClicking = false;
    box.broken = true;
    board.cur_count = std::max(0, board.cur_count - 1);
    const auto reward = prizeOf(box.level, reply.item_idx);
    if (reward) {
        addLogLine(*reward);
        setCurrentItemCountByModelId(reward->itemId, reward->count);
    }
    setCurrentItemCountByModelId(HAMMER_ITEM, -1);
    Activeness::finishTask(Deed::TreasureHunt);
    fossickChanged.emit({.kind = Kind::Opened, .box = number, .reward = reward});
}

void transaction_Fossick_Reset(const Packet_S2C_Fossick_Reset&) {
    if (!fossickState.reset.take() || !fossickState.boxInfo) return;
    for (HuntBox& box : fossickState.boxInfo->boxes) box = HuntBox{};
    fossickChanged.emit({.kind = Kind::Reset});
}

void transaction_Fossick_Log_Private(const Packet_S2C_Fossick_Log_Private& reply) {
    for (const FossickLogEntry& entry : reply.logs) {
        addLogLine({.level = entry.box_type, .itemId = entry.item_id, .count = entry.item_count});
    }
    fossickChanged.emit({.kind = Kind::Logged});
}

// Other players' rewards: the client shows none of them.
void transaction_Fossick_Log(const Packet_S2C_Fossick_Log&) {}

void transaction_Fossick_BuyHummer(const Packet_S2C_Fossick_BuyHummer& reply) {
    const bool waitedFor = fossickState.purchase.isWaiting();
    const auto asked = fossickState.purchase.take();
    if (!asked) return;
    // The answer is told over the hunt that asked while the player still waits there; the player who has left it
    // since hears nothing of it, nor does one who gave up waiting and stayed. What was bought is booked all the same;
    // once the wait gave up, the purchase or its refusal is told when the hunt has closed, wherever the player went.
    const bool askerOpen = isToldFor(waitedFor, asked->asker);
    switch (reply.result) {
        case FossickBuyResult::Bought:
            if (fossickState.boxInfo) {
                fossickState.boxInfo->left_count -= reply.count;
                fossickState.boxInfo->cur_count += reply.count;
            }
            spendGold(reply.cost);
            fossickChanged.emit({.kind = Kind::Bought});
            if (askerOpen) showTip("common.label.buySuccessed");
            return;
        case FossickBuyResult::TooMany:
            if (askerOpen) showTip("common.label.hammerCount");
            return;
        case FossickBuyResult::NotEnoughGold:
            if (askerOpen) showTip("common.label.notEnoughGold");
            return;
        case FossickBuyResult::Refused: return;
    }
}

void transaction_FossickGrowupResult(const Packet_S2C_FossickGrowupResult& reply) {
    // Charged by the type that was sent, not by whichever button was tapped last.
    const auto sent = fossickState.growth.take();
    if (!sent || reply.result != FossickGrowResult::Ok || !fossickState.boxInfo) return;
    const double price = growCharge(sent->type);
    // Only the run that sent the grow counts it, and waits for it no more.
    AutoHuntRun* run =
        fossickState.autoRun && sent->run == fossickState.autoRun->number ? &*fossickState.autoRun : nullptr;
    AutoHuntTotals& totals = fossickState.autoTotals;
    if (growPaysGold(sent->type)) {
        spendGold(price);
        if (run) totals.gold += price;
    } else {
        spendMoney(price);
        if (run) totals.money += price;
    }
    FossickBoxInfo& board = *fossickState.boxInfo;
    FossickChange change = snapshot(Kind::Grown, board);
    change.growth = reply.box_status;
    change.asker = sent->asker;
    for (std::size_t index = 0; index < reply.box_status.size() && index < board.boxes.size(); ++index) {
        HuntBox& box = board.boxes[index];
        switch (reply.box_status[index]) {
            case FossickGrowth::Rose:
                box.level = std::min(saturatingAdd(box.level, 1), FOSSICK_TOP_LEVEL);
                box.isClicking = false;
                // The run grows again once the board has shown this growth, not at the reply.
                if (run) change.releasedRun = run->number;
                break;
            case FossickGrowth::Broke:
                box.broken = true;
                box.isClicking = false;
                break;
            case FossickGrowth::NewBox: box = HuntBox{}; break;
            case FossickGrowth::Kept: break;
        }
    }
    fossickChanged.emit(change);
}

void transaction_FossickUpGradeResult(const Packet_S2C_FossickUpgradeResult& reply) {
    const auto sent = fossickState.growCard.take();
    // A level that no box can have would stand every box where no prize list reaches: such an answer is dropped.
    if (!sent || reply.result != FossickGrowResult::Ok || !fossickState.boxInfo || !isLevel(reply.level)) return;
    FossickBoxInfo& board = *fossickState.boxInfo;
    FossickChange change = snapshot(Kind::Upgraded, board);
    change.asker = sent->asker;
    const bool anyStanding = std::ranges::any_of(board.boxes, &HuntBox::standing);
    // Every box stands again at the card's level, the broken ones too.
    for (HuntBox& box : board.boxes) box = HuntBox{.level = reply.level, .itemIdx = box.itemIdx};
    if (fossickState.autoRun && anyStanding) change.releasedRun = fossickState.autoRun->number;
    fossickChanged.emit(change);
}

const Handlers handlers{transaction_Fossick_Base_Info,   transaction_Fossick_Open_Box,    transaction_Fossick_Reset,
                        transaction_Fossick_Log_Private, transaction_Fossick_Log,         transaction_Fossick_BuyHummer,
                        transaction_FossickGrowupResult, transaction_FossickUpGradeResult};

}  // namespace
}  // namespace ink
