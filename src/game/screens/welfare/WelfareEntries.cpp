/*
 * Works out which welfare buttons are due at the moment of the call and what a tap on each one
 * does. dueWelfareEntries fills a full table from the state stores, then drops the rows whose
 * condition is false. The openers go to a destination, show or ask for a layer, or show a reward
 * popup. The online and war popups share one path: the claim is booked in a queue, a booked claim
 * sends its request, and a granted signal ends the popup. Conditions are a snapshot, while the war
 * openers read their store again at the tap.
 */
#include "game/screens/welfare/WelfareEntries.h"

#include <functional>
#include <memory>
#include <optional>

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_c2s_shakereward.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/fund/FundLayer.h"
#include "game/screens/lotteries/GoldEggLayer.h"
#include "game/screens/moneytree/EveryDayChargeLayer.h"
#include "game/screens/roulette/RouletteLayer.h"
#include "game/screens/welfare/FestivalLayer.h"
#include "game/screens/welfare/GiftCodePanel.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/screens/welfare/OfflineRewardLayer.h"
#include "game/screens/welfare/OnlineActivityLayer.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Asker.h"
#include "game/state/Constants.h"
#include "game/state/FestivalStore.h"
#include "game/state/FundStore.h"
#include "game/state/LoginRewardStore.h"
#include "game/state/OnlineActivityStore.h"
#include "game/state/PaidEventStore.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Progress.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/state/RouletteStore.h"
#include "game/state/ShakeStore.h"
#include "game/state/WarRewards.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Signal.h"

namespace ink {
namespace {

using Opener = std::function<void()>;

bool isFightRankRunning() {
    constexpr int ENDLESS = -1;
    if (activityIsRunning(ACTIVITY_FIGHTRANK)) return true;
    // A left_time of exactly -1 counts as running even when activityIsRunning has said no; 0 does
    // not. The key is looked for first because at() needs it to be there.
    return g_shake_status.contains(ACTIVITY_FIGHTRANK) && g_shake_status.at(ACTIVITY_FIGHTRANK).left_time == ENDLESS;
}

/// A fund can still be bought, or the bought one has something left to pay out.
bool isFundDue() {
    // Without both the fund record and the activity's status there is no button; the lines below
    // rely on g_fund being set.
    if (!g_fund || !g_shake_status.contains(ACTIVITY_FUND)) return false;
    // An id of 0 means that no fund is bought, so only the sale decides.
    if (g_fund->buy_fund_id == 0) return isFundOnSale();
    const FundDayInfo* bought = g_fund->bought();
    // With a dayCount of 7, day 6 is due whatever the reward status; on day 7 the fund stays due
    // only while its reward is Waiting. A bought fund that is not found is not due.
    return bought && (bought->current_day_id < bought->dayCount() || g_fund_reward_status == FundRewardStatus::Waiting);
}

/// For a request without fields, as a button's callback. Without `Replies` the indicator waits for its time-out.
template <typename Request, typename... Replies>
void requestAndWait() {
    // Decided at compile time, so sendAndWait is never instantiated with an empty list of replies.
    if constexpr (sizeof...(Replies) == 0) {
        sendAndWaitOutTimeout(Request{});
    } else {
        sendAndWait<Replies...>(Request{});
    }
}

/// Opens a reward popup whose claim `sends` its request once `claims` has booked it, by the popup. A granted answer
/// ends the popup that claimed it while that one is on top, not another reward's popup opened since; it stays for a
/// refusal.
RewardLayer& showClaimedReward(const RewardBundle& reward, PendingRequestQueue<Asker>& claims,
                               Signal<const Asker&>& granted, std::function<void()> sends) {
    // The popup claims, but it is made with its claim.
    auto claimer = std::make_shared<Asker>();
    // The lambda shares ownership of the asker, so the value written after show() returns is the
    // one a tap sees, even from a copy of the callback. The claim must therefore not run inside
    // show(). The queue is held by reference and has to outlive the popup.
    RewardLayer& popup = RewardLayer::show(reward, [claimer, &claims, sends = std::move(sends)] {
        // If the queue does not take the claim, nothing is sent.
        if (claims.begin(*claimer)) sends();
    });
    *claimer = Asker(popup);
    // The lambda holds the popup by plain reference, so the connection must not outlive it; it is
    // made on the popup itself.
    granted.connect(popup, [&popup](const Asker& claimed) {
        // afterReward is not told which popup is meant, hence the second test. If A claimed and B
        // now lies on top, A's handler stops there and both stay open.
        if (claimed.stillOn(popup) && findOpen<RewardLayer>() == &popup) RewardLayer::afterReward(true);
    });
    return popup;
}

/// A war's reward popup, whose claim sends `ClaimRequest` and is answered by `Reply`.
template <typename ClaimRequest, typename Reply>
void showWarReward(const RewardBundle& reward, PendingRequestQueue<Asker>& claims, Signal<const Asker&>& granted) {
    showClaimedReward(reward, claims, granted, requestAndWait<ClaimRequest, Reply>);
}

void openGoldEggs() {
    GoldEggLayer::ask();
}

void openFund() {
    // Waits for the reply only when askForFundList returns true.
    if (askForFundList()) waitFor<Packet_s2c_Fund_Infos>();
}

void offerOnlineReward() {
    // The popup can open before the reward is ready. The check is handed over as a function, not
    // as a result, so it can be asked again later.
    showClaimedReward(getOnlineRewardsMsg(), onlineRewardClaims, onlineRewardGranted,
                      requestAndWait<Packet_C2S_GetOnlineReward, Packet_S2C_GetOnlineRewardResult>)
        .holdClaimUntil(isOnlineRewardsCanGet);
}

void offerCityWarReward() {
    // Rewards may queue up here: with three waiting, a tap shows the first alone. An emptied list
    // makes the tap do nothing, and front() is not allowed on it.
    if (!g_citywar_reward.empty())
        showWarReward<Packet_C2S_CityWarRevReward, Packet_S2C_CityWarRevRewardResult>(
            g_citywar_reward.front(), cityWarRewardClaims, cityWarRewardGranted);
}

/// The store is read at the tap: the reward may have changed or gone since the button was made.
template <typename ClaimRequest, typename Reply>
Opener offering(const std::optional<RewardBundle>& store, PendingRequestQueue<Asker>& claims,
                Signal<const Asker&>& granted) {
    // Captures the stores themselves, not their contents, so the arguments must be long-lived
    // objects and never temporaries.
    return [&store, &claims, &granted] {
        if (store) showWarReward<ClaimRequest, Reply>(*store, claims, granted);
    };
}

/// For a dot that only says "look here".
Opener clearing(ActivityButton mark, Opener open) {
    // Both parameters end with this call, so the returned opener keeps its own copies.
    return [mark, open = std::move(open)] {
        updateBtnAction(mark, false);
        open();
    };
}

}  // namespace

// These open on the server's answer, as their welfare entries open them.
const ListedScreen<FundLayer> listedFund{openFund};
const ListedScreen<OnlineActivityLayer> listedOnlineActivity{OnlineActivityLayer::ask};

std::vector<WelfareEntry> dueWelfareEntries() {
    constexpr bool ALWAYS = true;
    // Fills closesHub, which is true for the rows that leave it out.
    constexpr bool HUB_STAYS = false;
    // The pointer is tested before it is read; an activity with no time left gets no button.
    const bool hasOnlineActivity = g_online_activity && g_online_activity->end_left_time > 0;
    const bool hasLoginDays = functionIsOpen(GameFunction::LoginReward) && isLoginRewardOffered();

    // Row order is the order on screen. Rows that are not due are built too, so each condition
    // must cope with an empty store. Icon numbers repeat, 14 and 17 among them, so they cannot
    // identify an entry. An empty mark means no red dot.
    std::vector<WelfareEntry> entries{
        {ALWAYS, 37, "UI/555_1.png", {}, [] { goTo(Destination::Friends); }},
        {g_kActivity.hasEvents(), 16, "UI/065.png", BTN_ACTIVITY, [] { goTo(Destination::WonderfulEvents); },
         HUB_STAYS},
        {hasOnlineActivity, 28, "UI/445_1.png", BTN_ONLINEACTIVITY, OnlineActivityLayer::ask},
        {activityIsRunning(ACTIVITY_SHAKEREWARD), 29, "UI/446_1.png", BTN_SHAKEREWARD,
         [] { goTo(Destination::ShakeReward); }},
        {isFundDue(), 35, "UI/515_1.png", BTN_FUND, openFund},
        {activityIsRunning(ACTIVITY_GOLDEGG), 36, "UI/519_1.png", BTN_GOLDEGG, openGoldEggs},
        {allRewards.onlineRewards.has_value(), 17, "UI/061.png", BTN_ONLINEREWARD, offerOnlineReward},
        {allRewards.offlineRewards.has_value(), 17, "UI/300.png", BTN_OFFLINEREWARD, OfflineRewardLayer::show},
        {hasLoginDays, 15, "UI/060.png", BTN_LOGINREWARD, LoginRewardLayer::show},
        {g_leadHero.day_reward_state != 0, 14, "UI/059.png", BTN_ARENAREWARD, ArenaLayer::offerReward},
        {ALWAYS, 13, "UI/064.png", BTN_MAIL, [] { goTo(Destination::Mail); }},
        {ALWAYS, 11, "UI/058.png", BTN_MOREPLAYER, [] { goTo(Destination::NearbyPlayers); }},
        {functionIsOpen(GameFunction::Rank), 22, "UI/295.png", BTN_RANK,
         clearing(BTN_RANK, [] { goTo(Destination::Rankings); })},
        {g_kRoulette && g_kRoulette->isPlayable(), 23, "UI/294.png", BTN_ROULETTE, RouletteLayer::show},
        {g_kFestival && g_kFestival->bOpen, 20, "UI/297.png", BTN_FESTIVAL, FestivalLayer::show},
        {g_wrestwar_reward.has_value(), 14, "UI/382_1.png", BTN_WRESTWARREWARD,
         offering<Packet_C2S_WrestWarRevReward, Packet_S2C_WrestWarRevRewardResult>(
             g_wrestwar_reward, wrestWarRewardClaims, wrestWarRewardGranted)},
        {g_treasurewar_reward.has_value(), 14, "UI/384_1.png", BTN_TREASUREREWARD,
         offering<Packet_C2S_TreasureWarRevReward, Packet_S2C_TreasureWarRevRewardResult>(
             g_treasurewar_reward, treasureWarRewardClaims, treasureWarRewardGranted)},
        {functionIsOpen(GameFunction::FirstRecharge), 42, "UI/656_1.png", BTN_FIRSTCHARGE,
         clearing(BTN_FIRSTCHARGE, EveryDayChargeLayer::show)},
        {g_intruder_reward.has_value(), 14, "UI/392_1.png", BTN_INTRUDERREWARD,
         offering<Packet_C2S_IntruderRewardRecv, Packet_S2C_IntruderRewardRecvResult>(
             g_intruder_reward, intruderRewardClaims, intruderRewardGranted)},
        {!g_citywar_reward.empty(), 14, "UI/395_1.png", BTN_CITYWARREWARD, offerCityWarReward},
        {ALWAYS, 12, "UI/063.png", {}, GiftCodePanel::show},
        {isFightRankRunning(), 41, "UI/655_1.png", BTN_FIGHTRANK,
         clearing(BTN_FIGHTRANK, [] { goTo(Destination::FightRanking); })},
    };
    // Keeps the order of the remaining rows. The four ALWAYS rows survive, so the result is never
    // empty; with login days as the only other one due, five are left.
    std::erase_if(entries, [](const WelfareEntry& entry) { return !entry.isDue; });
    return entries;
}

}  // namespace ink
