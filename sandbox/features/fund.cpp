/*
 * Sells a role one of several funds for gold and pays it out day by day. GrowthFund holds the
 * shared state: the offered funds with their days, the number of the bought fund (0 for none) and
 * the end of the sale. buy() makes the first day due, startFundDay() makes one more day due per
 * call, and takeReward() pays whatever is due by then; the remaining handlers only report. Fund
 * ids count from 1 and the vectors from 0, so lookups subtract 1.
 */
#include "game/protocol/protocol_s2c_fund.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_util.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/DailyRefresh.h"
#include "sandbox/GrowthFund.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

/// The fund's offer in the table of timed activities.
constexpr int FUND_ACTIVITY = 3;
constexpr double SALE_DAYS = 3;
constexpr int PAY_DAYS = 7;

// Every plan needs some gold or silver on each of its days, because takeReward() reads a sum of
// zero as nothing being due.
struct Plan {
    int price, goldPerDay, moneyOnDays;
};
/// The funds in their positions; the silver comes every other day.
constexpr std::array<Plan, 3> PLANS{{{300, 60, 5000}, {800, 160, 12000}, {1500, 300, 0}}};

/// The failures that the sandbox answers, by their codes.
enum Refusal : std::int8_t {
    SaleOver = 2,
    NoSuchFund = 3,
    AlreadyBought = 4,
    TooLittleGold = 5,
    NothingBought = 6,
    TakenToday = 7,
    PaidOut = 9
};

FundDayInfo planOf(int position, const Plan& plan) {
    FundDayInfo fund{.fund_id = position, .cost_gold = plan.price};
    // The first plan costs 300 gold and returns 7 * 60 = 420, with 5000 silver on days 1, 3, 5 and
    // 7, which makes 20000.
    for (int day = 1; day <= PAY_DAYS; ++day) {
        fund.dailyReward.push_back({.day_id = static_cast<std::int16_t>(day),
                                    .status = FundDayStatus::NotYetDue,
                                    .gold = plan.goldPerDay,
                                    .money = day % 2 == 1 ? plan.moneyOnDays : 0});
    }
    return fund;
}

// Null means that nothing is bought. The pointer leads into growth.funds, so it must not be kept
// across offerAnew(), which rebuilds that vector.
FundDayInfo* boughtFund(GrowthFund& growth) {
    if (growth.bought < 1 || growth.bought > std::ssize(growth.funds)) return nullptr;
    return &growth.funds[growth.bought - 1];
}

FundRewardStatus rewardStatus(GrowthFund& growth) {
    const FundDayInfo* fund = boughtFund(growth);
    if (!fund) return FundRewardStatus::NothingBought;
    const bool due =
        std::ranges::any_of(fund->dailyReward, [](const FundReward& day) { return day.status == FundDayStatus::Due; });
    return due ? FundRewardStatus::Waiting : FundRewardStatus::Taken;
}

void checkStatus(Session& session, const Packet_c2s_Fund_CheckStatus&) {
    const double left = session.state<GrowthFund>().saleEnds - Clock::seconds();
    // Once the sale is over the difference is negative, and the client is told 0 seconds.
    session.send(Packet_s2c_Activity_Status{FUND_ACTIVITY, std::max(0, floorToInt(left))});
}

void queryInfos(Session& session, const Packet_c2s_Fund_QueryInfos&) {
    GrowthFund& growth = session.state<GrowthFund>();
    session.send(Packet_s2c_Fund_Infos{.buy_fund_id = static_cast<std::int8_t>(growth.bought), .fund = growth.funds});
}

void checkReward(Session& session, const Packet_c2s_Fund_CheckReward&) {
    session.send(Packet_s2c_Fund_CheckReward{rewardStatus(session.state<GrowthFund>())});
}

void buy(Session& session, const Packet_c2s_Fund_Buy& request) {
    GrowthFund& growth = session.state<GrowthFund>();
    Packet_s2c_Fund_Buy reply{.fund_id = static_cast<std::int8_t>(request.fund_id)};
    const auto refuse = [&](Refusal refusal) {
        reply.result = static_cast<FundResult>(refusal);
        session.send(reply);
    };
    if (growth.bought != 0) return refuse(AlreadyBought);
    if (growth.saleEnds <= Clock::seconds()) return refuse(SaleOver);
    if (request.fund_id < 1 || request.fund_id > std::ssize(growth.funds)) return refuse(NoSuchFund);
    FundDayInfo& fund = growth.funds[request.fund_id - 1];
    // Payment is the last check, so the refusals above it cost nothing, and the fund changes only
    // once the gold has been paid.
    if (!session.state<RoleRecord>().payGold(fund.cost_gold)) return refuse(TooLittleGold);

    growth.bought = request.fund_id;
    fund.current_day_id = 1;
    fund.dailyReward.front().status = FundDayStatus::Due;
    reply.cost_gold = fund.cost_gold;
    reportTotals(session);
    session.send(reply);
}

void takeReward(Session& session, const Packet_c2s_Fund_GetReward& request) {
    GrowthFund& growth = session.state<GrowthFund>();
    Packet_s2c_Fund_GetReward reply{.fund_id = static_cast<std::int8_t>(request.fund_id)};
    FundDayInfo* fund = boughtFund(growth);
    if (!fund || request.fund_id != growth.bought) {
        reply.result = static_cast<FundResult>(NothingBought);
        return session.send(reply);
    }
    // Days that were not collected stay due and are paid together: with days 2 and 3 of the first
    // fund waiting, the role gets 120 gold and 5000 silver. Marking each day as taken keeps a
    // second request from paying it again.
    for (FundReward& day : fund->dailyReward) {
        if (day.status != FundDayStatus::Due) continue;
        day.status = FundDayStatus::Taken;
        reply.gold += day.gold;
        reply.money += day.money;
    }
    if (reply.gold == 0 && reply.money == 0) {
        // Nothing is due: today's has been taken, or the last day's.
        reply.result = static_cast<FundResult>(fund->current_day_id >= fund->dayCount() ? PaidOut : TakenToday);
        return session.send(reply);
    }
    grantReward(session, {.money = static_cast<double>(reply.money), .gold = static_cast<double>(reply.gold)});
    reportTotals(session);
    session.send(reply);
}

const Feature fund([](Sandbox& sandbox) {
    sandbox.on(checkStatus);
    sandbox.on(queryInfos);
    sandbox.on(checkReward);
    sandbox.on(buy);
    sandbox.on(takeReward);
});

}  // namespace

GrowthFund::GrowthFund(Role& role) : saleEnds(Clock::seconds() + SALE_DAYS * 24 * 3600) {
    // This must come before the veteran's part, since it resets bought and fills the funds which
    // that part edits.
    offerAnew();
    if (!role.isVeteran()) return;
    // Bought two days ago: two days taken, and today's due.
    bought = 1;
    FundDayInfo& first = funds.front();
    first.current_day_id = 3;
    first.dailyReward[0].status = first.dailyReward[1].status = FundDayStatus::Taken;
    first.dailyReward[2].status = FundDayStatus::Due;
}

void startFundDay(Role& role) {
    FundDayInfo* fund = boughtFund(role.state<GrowthFund>());
    if (!fund || fund->current_day_id >= fund->dayCount()) return;
    // The old current_day_id serves as the index of the next day: at 1 it picks dailyReward[1],
    // which is day 2, and then becomes 2. The check above stops this on the last day.
    fund->dailyReward[fund->current_day_id++].status = FundDayStatus::Due;
}

void GrowthFund::offerAnew() {
    bought = 0;
    funds.clear();
    for (int position = 1; position <= std::ssize(PLANS); ++position) {
        funds.push_back(planOf(position, PLANS[position - 1]));
    }
}

}  // namespace ink::sandbox
