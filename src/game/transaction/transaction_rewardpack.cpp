#include <algorithm>
#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/state/ItemStore.h"
#include "game/state/LoginRewardStore.h"
#include "game/state/Progress.h"
#include "game/state/QuietCredit.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RewardPackStore.h"
#include "game/tables/xml_login_reward.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

using enum RewardPackResult;

// The server sends this when it likes, also after the activity bar was built with no step to count down: the bar's
// countdown starts again here too, or the step's red dot would never light when its wait runs out.
void transaction_OnlineRewardStatus(const Packet_S2C_OnlineRewardStatus& status) {
    awaitOnlineReward(status.id, status.rest_time);
}

void transaction_OfflineRewardStatus(const Packet_S2C_OfflineRewardStatus& status) {
    allRewards.offlineRewards = {status.days, status.lvl};
    updateBtnAction(BTN_OFFLINEREWARD, true);
}

void transaction_OfflineRewardStatus_1_2_7(const Packet_S2C_OfflineRewardStatus_1_2_7& status) {
    transaction_OfflineRewardStatus(status);
}

void transaction_GetOnlineRewardResult(const Packet_S2C_GetOnlineRewardResult& reply) {
    // An answer to no claim grants nothing: the chain would move on a step. One that comes after the wait gave up is
    // booked and moves the chain on, but tells nothing and closes nothing over the popup that the player stayed on;
    // once that popup has closed, its gains are told.
    const bool waitedFor = onlineRewardClaims.isWaiting();
    const std::optional<Asker> claim = onlineRewardClaims.take();
    if (!claim || reply.result != RET_OK) return;
    const bool told = waitedFor || !isStillOpen(*claim);

    for (const CostItemEntry& change : reply.changes.cost_items) {
        // A count that grows is told as a gain, like the money.
        told ? updateItemCountByID(change.cost_item_id, change.count)
             : bookItemCountByID(change.cost_item_id, change.count);
    }
    for (const NewItemEntry& item : reply.changes.new_items) appendNewItem(item);
    const RewardData gains{.gold = reply.gold, .money = reply.money};
    told ? updateRewardData(gains) : bookRewardData(gains);
    advanceOnlineReward();
    onlineRewardGranted.emit(waitedFor ? *claim : Asker{});
}

// A result of no known meaning shows no tip: it would have no words to show. An answer to no claim tells nothing and
// takes nothing: no claim is waiting for its refusal, and the reward it would remove is still on offer. A refusal is
// told while the player waits, and once the screen that claimed has closed, as for any answer after its screen; over
// that screen still open after the wait gave up, where he has gone on, it tips nothing.
void transaction_GetOfflineRewardResult(const Packet_S2C_GetOfflineRewardResult& reply) {
    const bool waitedFor = offlineRewardClaims.isWaiting();
    const std::optional<Asker> claimer = offlineRewardClaims.take();
    if (!claimer) return;
    const auto refuse = [told = waitedFor || !isStillOpen(*claimer)](std::string_view key) {
        if (told) showTip(key);
    };
    switch (reply.result) {
        case RET_ERR: return refuse("common.label.getFailed");
        case RET_FCM: return refuse("antiAddiction.label.title");
        case RET_GOLD_NOT_ENOUGH: return refuse("common.label.notEnoughGold");
        case RET_OK:
            allRewards.offlineRewards.reset();
            updateBtnAction(BTN_OFFLINEREWARD, false);
            offlineRewardGranted.emit();
    }
}

void transaction_RewardSystemStatus(const Packet_S2C_RewardSystemStatus& status) {
    constexpr int MOST_COUNTED_DAYS = 7;
    g_kLoginReward = {status.index, std::min<int>(status.day_count, MOST_COUNTED_DAYS), status.daily_reward_status};
    if (functionIsOpen(GameFunction::LoginReward)) updateBtnAction(BTN_LOGINREWARD, hasLoginReward());
}

// A claim is booked here whether or not the login reward window is still open (it tells its own tips): a granted claim
// dropped with a window that closed meanwhile would leave the purse, the day track and the red dot behind the server's.
void transaction_GetLoginRewardResult(const Packet_S2C_GetLoginRewardResult& reply) {
    // An answer to no claim pays nothing: a second answer to one row would pay it twice.
    const bool waitedFor = loginDayClaims.isWaiting();
    const std::optional<LoginRewardClaim> claim = loginDayClaims.take();
    if (!claim) return;
    g_kLoginReward = loginRewardStatus();
    g_kLoginReward->index = reply.index;
    const LoginDayReward* row = g_login_reward->login_reward.find(reply.index);
    if (reply.result == RET_OK && row) creditQuietly(*row);
    updateBtnAction(BTN_LOGINREWARD, hasLoginReward());
    // The window that waits tells it; a claim answered once the player gave up waiting tells it only once the window
    // that claimed has closed, not over the one that stayed.
    if (!waitedFor && !isStillOpen(claim->asker)) showClaimTip(reply.result == RET_OK);
    loginDayAnswered.emit(reply.result == RET_OK, claim->asker, waitedFor);
}

void transaction_GetDailyRewardResult(const Packet_S2C_GetDailyRewardResult& reply) {
    // An answer to no claim pays nothing. One that comes once the player gave up waiting is booked; it is told once
    // the window that claimed has closed, not over the one that stayed, and its icons fly on no panel.
    const bool waitedFor = dailyRewardClaims.isWaiting();
    const std::optional<LoginRewardClaim> claim = dailyRewardClaims.take();
    if (!claim) return;
    const Asker asker = waitedFor ? claim->asker : Asker{};
    if (!waitedFor && !isStillOpen(claim->asker)) showClaimTip(reply.result == RET_OK);
    if (reply.result != RET_OK) return dailyRewardAnswered.emit(false, asker);

    g_kLoginReward = loginRewardStatus();
    g_kLoginReward->daily_reward_status = DAILY_REWARD_CLAIMED;
    // The tier of the level that the claim was sent at, though a recharge may have raised the level since.
    if (const ResourceReward* tier = g_login_reward->daily_rewards.find(claim->sent)) {
        creditQuietly({.money = tier->money, .prestige = tier->prestige, .xiuwei = tier->xiuwei});
    }
    updateBtnAction(BTN_LOGINREWARD, hasLoginReward());
    dailyRewardAnswered.emit(true, asker);
}

// The client has no use for these two.
void transaction_FaviconReward(const Packet_s2c_FaviconReward&) {}
void transaction_RecvReward(const Packet_S2C_RecvReward&) {}

const Handlers handlers{
    transaction_OnlineRewardStatus,
    transaction_OfflineRewardStatus,
    transaction_OfflineRewardStatus_1_2_7,
    transaction_GetOnlineRewardResult,
    transaction_GetOfflineRewardResult,
    transaction_RewardSystemStatus,
    transaction_GetLoginRewardResult,
    transaction_GetDailyRewardResult,
    transaction_FaviconReward,
    transaction_RecvReward,
};

}  // namespace
}  // namespace ink
