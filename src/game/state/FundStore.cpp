/*
 * Sends the fund's requests and books their answers into the role's fund state. Each request
 * enters its queue before its packet goes out, and a refused entry sends nothing. The booking
 * functions update the stored state and the button's dot first and emit `fundChanged` afterwards,
 * so that listeners read the new state.
 */
#include "game/state/FundStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/RedDots.h"

namespace ink {

bool isFundOnSale() {
    return activityIsRunning(ACTIVITY_FUND);
}

// With 7 days configured, day 6 gives false and day 7 true. Without a list or a bought fund the
// answer is false.
bool hasFundPaidOut() {
    const FundDayInfo* fund = g_fund ? g_fund->bought() : nullptr;
    return fund && fund->current_day_id >= fund->dayCount();
}

bool askForFundList() {
    if (!fundRequests.listing.begin(true)) return false;
    g_bShowFund = true;
    send(Packet_c2s_Fund_QueryInfos{});
    return true;
}

bool buyFund(int position, Asker asker) {
    if (!fundRequests.buying.begin(std::move(asker))) return false;
    send(Packet_c2s_Fund_Buy{position});
    return true;
}

// The check for a bought fund comes before the queue entry, since an entry without a packet would
// wait for an answer that never comes.
bool claimFund(Asker asker) {
    if (!g_fund || g_fund->buy_fund_id == 0) return false;
    if (!fundRequests.claiming.begin(std::move(asker))) return false;
    send(Packet_c2s_Fund_GetReward{g_fund->buy_fund_id});
    return true;
}

// Replaces the whole list, so a pointer taken from `bought()` must not be kept across this call.
void bookFundList(const Packet_s2c_Fund_Infos& reply) {
    g_fund = FundInfos{.buy_fund_id = reply.buy_fund_id, .fund = reply.fund};
    // This reply only ever lights the dot; the status reply puts it out.
    if (reply.buy_fund_id == 0 && isFundOnSale()) updateBtnAction(BTN_FUND, true);
    fundChanged.emit();
}

bool bookFundBought(int position) {
    if (!g_fund || !g_fund->fund.contains(position)) return false;
    g_fund->buy_fund_id = position;
    g_fund_reward_status = FundRewardStatus::Waiting;
    updateBtnAction(BTN_FUND, true);
    FundDayInfo& fund = g_fund->fund.at(position);
    // Only the first day becomes due; a fund without daily rewards has no front element to mark.
    if (!fund.dailyReward.empty()) fund.dailyReward.front().status = FundDayStatus::Due;
    fundChanged.emit();
    return true;
}

bool bookFundClaimed(int position, const Asker& asker) {
    if (!g_fund || !g_fund->fund.contains(position)) return false;
    g_fund_reward_status = FundRewardStatus::Taken;
    updateBtnAction(BTN_FUND, false);
    // Days that are not due keep their status, so the days still ahead stay claimable later.
    for (FundReward& day : g_fund->fund.at(position).dailyReward) {
        if (day.status == FundDayStatus::Due) day.status = FundDayStatus::Taken;
    }
    fundChanged.emit();
    fundClaimed.emit(asker);
    return true;
}

void bookFundRewardStatus(FundRewardStatus status) {
    g_fund_reward_status = status;
    updateBtnAction(BTN_FUND, status == FundRewardStatus::Waiting);
    fundChanged.emit();
}

}  // namespace ink
