#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/state/OnlineActivityStore.h"
#include "game/state/QuietCredit.h"
#include "game/state/RedDots.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

void transaction_OnlineActivityBaseInfo(const Packet_s2c_OnlineActivityBaseInfo& state) {
    g_online_activity = state;
    updateBtnAction(BTN_ONLINEACTIVITY, state.hasBoxReady());
}

void transaction_OnlineActivityUpdate(const Packet_s2c_OnlineActivityUpdate& state) {
    g_online_activity = state;
    updateBtnAction(BTN_ONLINEACTIVITY, state.end_left_time != 0 && state.hasBoxReady());
}

void transaction_OnlineActivityDetailInfo(const Packet_s2c_OnlineActivityDetailInfo& reply) {
    onlineActivityRefresh.take();
    Daily_Reward& day = g_online_activity_detail.emplace(reply.reward);
    for (BoxReward& box : day.rewards) box.timeStamp = Clock::seconds();
    if (reply.header.isLast()) onlineBoxesReported.emit(onlineBoxesAsked.take());
}

void creditBox(const BoxReward& box) {
    creditQuietly({.money = static_cast<double>(box.money),
                   .gold = static_cast<double>(box.gold),
                   .prestige = box.prestige,
                   .xiuwei = box.xiuwei});
}

void transaction_OnlineActivityGetReward(const Packet_s2c_OnlineActivityGetReward& reply) {
    const bool waitedFor = claimedOnlineBox.isWaiting();
    const std::optional<OnlineBoxClaim> claim = claimedOnlineBox.take();
    // An answer to no claim grants no box: it leaves the dot, the purse and the screens as they are.
    if (!claim) return;
    const bool isGranted = reply.result == OnlineActivityResult::RET_ONLINE_ACTIVITY_OK;
    // The window tells how its claim went, while the player waits on it: answered once he gave up waiting, the claim
    // is booked and tells nothing, over the window that stayed open or wherever he went once it closed.
    const bool told = waitedFor && claim->asker.open<Owner>() != nullptr;
    if (told) showClaimTip(isGranted);
    if (!isGranted) return;

    if (g_online_activity) g_online_activity->pick_up_state = 0;
    updateBtnAction(BTN_ONLINEACTIVITY, false);
    creditBox(claim->box);

    send(Packet_c2s_OnlineActivityBaseInfo{});
    // The boxes come back to the window that claimed, while it is open: a grant answered once the player has closed
    // it books the box and asks for the boxes all the same, but holds him nowhere and opens nothing where he went.
    onlineActivityRefresh.take();
    if (claim->asker.open<Owner>()) static_cast<void>(onlineActivityRefresh.begin(true));
    onlineBoxesAsked.queue({claim->asker, Clock::now() + REPLY_TIMEOUT});
    send(Packet_c2s_OnlineActivityDetailInfo{});
}

const Handlers handlers{
    transaction_OnlineActivityBaseInfo,
    transaction_OnlineActivityUpdate,
    transaction_OnlineActivityDetailInfo,
    transaction_OnlineActivityGetReward,
};

}  // namespace
}  // namespace ink
