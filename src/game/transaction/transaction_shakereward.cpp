/*
 * Books the server's answers about the shake activity and follows which activities are running,
 * then signals whoever shows them. An activity status with time left starts the chain: for the
 * shake activity it updates the button and sends a query, whose answer fills g_shake_infos. Later
 * answers build on that state: a granted shake adds its icon to those infos, and a granted claim
 * marks an entry of g_shake_icon, the list that a separate answer fills. Requests kept as pending
 * tell an answer which asker to report to.
 */
#include <algorithm>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/FileNames.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_payment_activity.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/state/ActivityStatus.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/ShakeStore.h"
#include "game/state/Task.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

void transaction_ShakeReward_Infos(const Packet_s2c_ShakeReward_Infos& reply) {
    g_shake_infos = RunningShakeInfo{reply, Countdown::startingNow(reply.left_time)};
    // The emblem's name becomes part of a path under "Effect/": one that could leave that folder shows no emblem.
    if (!isPlainFileName(reply.exchange_icon)) g_shake_infos->exchange_icon.clear();
    // An answer that no pending query matches is still announced, with a default ShakeInfoQuery.
    shakeInfoAnswered.emit(pendingShakeInfos.take().value_or(ShakeInfoQuery{}));
}

void transaction_ShakeReward_IconRewards(const Packet_s2c_ShakeReward_IconRewards& reply) {
    g_shake_icon = reply.rewards;
}

void transaction_ShakeReward_Start(const Packet_s2c_ShakeReward_Start& reply) {
    lastShakeReward = reply.reward;
    // The icon can be recorded only once the infos have arrived; before that the grant is still
    // announced below.
    if (reply.result == ShakeOutcome::Granted && g_shake_infos) g_shake_infos->icon_status.add(reply.reward.icon_id);
    Asker shaker;
    // Shakes are matched to answers oldest first, so a refused one must leave the queue too, or
    // the next answer would go to the wrong asker.
    if (!pendingShakes.empty()) {
        shaker = pendingShakes.front();
        pendingShakes.pop_front();
    }
    shakeAnswered.emit(reply.result, shaker);
}

void transaction_ShakeReward_GetReward(const Packet_s2c_ShakeReward_GetReward& reply) {
    // Read before take() removes the claim that this wait belongs to.
    const bool waitedFor = pendingShakeClaims.isWaiting();
    const std::optional<ShakeClaim> claimed = pendingShakeClaims.take();
    if (!claimed) return;
    const bool granted = reply.result == ShakeOutcome::Granted;
    if (granted) {
        // The reward is found by the id kept with the request. If the list no longer holds it,
        // nothing is marked, but the claim is still announced.
        const auto reward = std::ranges::find(g_shake_icon, claimed->rewardId, &IconReward::id);
        if (reward != g_shake_icon.end()) reward->reward_status = IconReward::Status::Claimed;
    }
    // One answered after the wait gave up is booked, and told on no screen.
    shakeClaimAnswered.emit(granted, waitedFor ? claimed->asker : Asker{});
}

void fetchShakeInBackground() {
    g_bShowShake = false;
    updateBtnAction(BTN_SHAKEREWARD, true);
    queryShakeInfo();
}

void followRunningActivity(int activityId) {
    switch (activityId) {
        case ACTIVITY_SHAKEREWARD: return fetchShakeInBackground();
        case ACTIVITY_PAYMENT: return send(Packet_C2S_QueryPaymentActivityInfo{g_platform.typeID});
        case ACTIVITY_ANNOUNCEMENTS: return send(Packet_C2S_QueryAnnouncements{});
        case ACTIVITY_SCENE_DROP: return send(Packet_C2S_ActivityRewardQueryInfos{});
        case ACTIVITY_GOLDEGG: return updateBtnAction(BTN_GOLDEGG, true);
        case ACTIVITY_FIGHTRANK: return updateBtnAction(BTN_FIGHTRANK, true);
        case ACTIVITY_HUNTBIRD:
            // Marked quietly: the dot shows when the bar or the daily menu is next built.
            g_btn_action.insert(BTN_HUNTBIRD);
            return;
        case ACTIVITY_OPENSERVERRWD:
            if (functionIsOpen(GameFunction::OpenServerReward)) updateBtnAction(BTN_OPENSERVERREWARD, true);
            return;
        default: return;
    }
}

void transaction_Activity_Status(const Packet_s2c_Activity_Status& status) {
    // Stored even when no time is left, so an ended activity replaces its running entry. The time
    // left is kept with the second it arrived: 600 left at second 1000 means an end at second
    // 1600.
    g_shake_status[status.activity_id] = {status.activity_id, status.left_time, Clock::seconds()};
    if (status.left_time > 0) followRunningActivity(status.activity_id);
}

/// The login's status of the open-server lottery is answered before the current task, which tells whether its function
/// is open: until then the dot stays off, and the task's arrival lights it while the lottery still has time left.
void markTheLotteryOnceKnown() {
    if (activityIsRunning(ACTIVITY_OPENSERVERRWD) && functionIsOpen(GameFunction::OpenServerReward))
        updateBtnAction(BTN_OPENSERVERREWARD, true);
}

// The comma expression connects the listener during static initialization and yields true; the
// constant exists only to give that call a place to run.
[[maybe_unused]] const bool functionsKnown =
    (taskPositionLoaded.connect(Owner::forever(), markTheLotteryOnceKnown), true);

Markup announcementOf(const Packet_s2c_ShakeReward_Reward_Ntf& notice) {
    if (notice.reward_type != Packet_s2c_ShakeReward_Reward_Ntf::Prize::Word) {
        return markupText("shake.board.ntf2", notice.name);
    }
    // The text key is built from the icon: icon 3 gives "shake.label.word_3_" followed by
    // SHAKEREWARD_TYPE.
    const std::string word = commonText(fmt::format("shake.label.word_{}_{}", notice.icon_id, SHAKEREWARD_TYPE));
    return markupText("shake.board.ntf1", notice.name, word);
}

void transaction_ShakeReward_Reward_Ntf(const Packet_s2c_ShakeReward_Reward_Ntf& notice) {
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .if_lvl = notice.if_lvl,
                .innerForceRound = notice.inner_force_round,
                .message = announcementOf(notice).str()});
}

const Handlers handlers{transaction_ShakeReward_Infos, transaction_ShakeReward_IconRewards,
                        transaction_ShakeReward_Start, transaction_ShakeReward_GetReward,
                        transaction_Activity_Status,   transaction_ShakeReward_Reward_Ntf};

}  // namespace
}  // namespace ink
