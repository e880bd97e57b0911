#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/FundStore.h"
#include "game/state/MoneyTreeStore.h"
#include "game/state/PendingRequest.h"
#include "game/state/RedDots.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using FundReplies = StateTest;

template <typename Message>
void receive(const Message& message) {
    s2c_dispatch_all.deliver(message);
}

FundDayInfo fundOf(int days, FundDayStatus status = FundDayStatus::NotYetDue, int current = 0) {
    FundDayInfo fund{.fund_id = 1, .cost_gold = 300, .current_day_id = static_cast<std::int16_t>(current)};
    for (int day = 1; day <= days; ++day) fund.dailyReward.push_back({static_cast<std::int16_t>(day), status, 10, 20});
    return fund;
}

void startSale(int seconds) {
    g_shake_status[ACTIVITY_FUND] = {ACTIVITY_FUND, seconds, Clock::seconds()};
}

// The list that the player asked for is told once, with no screen open, while the player waits for it; the lists of
// the login and of a purchase only book, and one that comes after the wait has run out is booked and not told.
TEST_F(FundReplies, OnlyTheListAskedForIsToldAsSuch) {
    int told = 0;
    fundListAsked.connect(listener, [&] { ++told; });
    receive(Packet_s2c_Fund_Infos{.fund = {fundOf(7)}});
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(askForFundList());
    EXPECT_TRUE(g_bShowFund);
    EXPECT_FALSE(askForFundList()) << "a second ask while the first waits";
    receive(Packet_s2c_Fund_Infos{.fund = {fundOf(7)}});
    receive(Packet_s2c_Fund_Infos{.fund = {fundOf(7)}});
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(g_bShowFund);

    ASSERT_TRUE(askForFundList());
    Clock::advance(REPLY_TIMEOUT + 1);
    receive(Packet_s2c_Fund_Infos{.fund = {fundOf(5)}});
    EXPECT_EQ(told, 1) << "a list that comes late opens nothing";
    EXPECT_FALSE(g_bShowFund);
    EXPECT_EQ(g_fund->fund.at(1).dayCount(), 5) << "and is booked all the same";
}

// After login the status reply comes before the list: an offer on sale that nobody has bought lights the dot even
// when the status reply put it out; an offer that has ended leaves it out.
TEST_F(FundReplies, TheListLightsTheDotOnlyForAnOfferOnSaleThatNobodyHasBought) {
    struct Case {
        int saleLeft, bought;
        bool lit;
    };
    for (const Case& at : {Case{3600, 0, true}, Case{0, 0, false}, Case{3600, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "sale " << at.saleLeft << ", bought " << at.bought);
        startSale(at.saleLeft);
        receive(Packet_s2c_Fund_CheckReward{FundRewardStatus::NothingBought});
        receive(Packet_s2c_Fund_Infos{.buy_fund_id = static_cast<std::int8_t>(at.bought), .fund = {fundOf(7)}});
        EXPECT_EQ(isButtonMarked(BTN_FUND), at.lit);
    }
    g_shake_status.clear();
    receive(Packet_s2c_Fund_CheckReward{FundRewardStatus::NothingBought});
    receive(Packet_s2c_Fund_Infos{.fund = {}});
    EXPECT_FALSE(isButtonMarked(BTN_FUND)) << "no status of the offer counts as over";
    ASSERT_TRUE(g_fund.has_value());
    EXPECT_TRUE(g_fund->fund.empty());
    EXPECT_EQ(g_fund->bought(), nullptr);
}

TEST_F(FundReplies, ABuyMakesTheFirstDayDueAndAClaimTakesEveryDueDay) {
    startSale(3600);
    receive(Packet_s2c_Fund_Infos{.fund = {fundOf(3), fundOf(5)}});

    // Unasked, refused, or for a fund that the list lacks: nothing changes.
    receive(Packet_s2c_Fund_Buy{FundResult::Done, 2, 300});
    ASSERT_TRUE(buyFund(2, Asker(listener)));
    receive(Packet_s2c_Fund_Buy{static_cast<FundResult>(12), 2, 300});
    ASSERT_TRUE(buyFund(9, Asker(listener)));
    receive(Packet_s2c_Fund_Buy{FundResult::Done, 9, 300});
    EXPECT_EQ(g_fund->buy_fund_id, 0);
    EXPECT_THAT(tips, testing::IsEmpty()) << "a code without a text shows no tip";

    ASSERT_TRUE(buyFund(2, Asker(listener)));
    EXPECT_FALSE(buyFund(1, Asker(listener))) << "one purchase at a time";
    receive(Packet_s2c_Fund_Buy{FundResult::Done, 2, 800});
    EXPECT_EQ(tips.back(), commonText("FUND_7"));
    EXPECT_EQ(g_fund->buy_fund_id, 2);
    EXPECT_EQ(g_fund_reward_status, FundRewardStatus::Waiting);
    EXPECT_TRUE(isButtonMarked(BTN_FUND));
    EXPECT_EQ(g_fund->fund.at(2).dailyReward[0].status, FundDayStatus::Due);
    EXPECT_EQ(g_fund->fund.at(2).dailyReward[1].status, FundDayStatus::NotYetDue);

    g_fund->fund.at(2).dailyReward[2].status = FundDayStatus::Due;
    ASSERT_TRUE(claimFund(Asker(listener)));
    receive(Packet_s2c_Fund_GetReward{static_cast<FundResult>(7), 2, 0, 0});
    EXPECT_EQ(tips.back(), commonText("RESULT_FUND_7"));
    EXPECT_TRUE(isButtonMarked(BTN_FUND));

    ASSERT_TRUE(claimFund(Asker(listener)));
    receive(Packet_s2c_Fund_GetReward{FundResult::Done, 2, 320, 40});
    EXPECT_EQ(tips.back(), commonText("FUND_8"));
    EXPECT_EQ(g_fund_reward_status, FundRewardStatus::Taken);
    EXPECT_FALSE(isButtonMarked(BTN_FUND));
    std::vector<FundDayStatus> days;
    for (const FundReward& day : g_fund->fund.at(2).dailyReward) days.push_back(day.status);
    using enum FundDayStatus;
    EXPECT_THAT(days, testing::ElementsAre(Taken, NotYetDue, Taken, NotYetDue, NotYetDue));

    // A later day falls due: the status reply lights the dot again.
    receive(Packet_s2c_Fund_CheckReward{FundRewardStatus::Waiting});
    EXPECT_TRUE(isButtonMarked(BTN_FUND));
    receive(Packet_s2c_Fund_CheckReward{static_cast<FundRewardStatus>(5)});
    EXPECT_FALSE(isButtonMarked(BTN_FUND));
}

// A claim sent again after its time-out is answered twice: each answer is booked, the refusal and the claim.
TEST_F(FundReplies, AClaimSentAgainAfterItsTimeOutBooksBothAnswers) {
    receive(Packet_s2c_Fund_Infos{.buy_fund_id = 1, .fund = {fundOf(3, FundDayStatus::Due)}});
    ASSERT_TRUE(claimFund(Asker(listener)));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(claimFund(Asker(listener)));
    receive(Packet_s2c_Fund_GetReward{static_cast<FundResult>(7), 1, 0, 0});
    receive(Packet_s2c_Fund_GetReward{FundResult::Done, 1, 320, 40});
    EXPECT_THAT(tips, testing::ElementsAre(commonText("RESULT_FUND_7"), commonText("FUND_8")));
    EXPECT_EQ(g_fund->fund.at(1).dailyReward[0].status, FundDayStatus::Taken);
}

// The money tree's answers are booked only when the screen asked for them.
TEST_F(FundReplies, TheMoneyTreeBooksOnlyWhatWasAskedFor) {
    receive(Packet_s2c_DailyRecharge_Infos{.treeLvl = 2, .waterCnt = 1});
    EXPECT_FALSE(moneyTree.info.has_value());

    ASSERT_TRUE(queryMoneyTree());
    EXPECT_FALSE(queryMoneyTree()) << "one question at a time";
    receive(Packet_s2c_DailyRecharge_Infos{.treeLvl = 2, .waterCnt = 1});
    ASSERT_TRUE(moneyTree.info.has_value());

    for (const int expected : {0, 0}) {
        ASSERT_TRUE(waterMoneyTree());
        receive(Packet_s2c_DailyRecharge_Water{DailyRechargeResult::Done, 30, 4});
        EXPECT_EQ(moneyTree.info->waterCnt, expected) << "never below nothing";
        EXPECT_EQ(moneyTree.info->treeCD, 30);
    }
    EXPECT_TRUE(tips.empty()) << "the watering tip is the screen's, which is not open";

    receive(Packet_s2c_DailyRecharge_GetReward{});
    EXPECT_EQ(moneyTree.info->has_reward, 0) << "unasked";
    ASSERT_TRUE(harvestMoneyTree());
    int harvests = 0;
    Owner listener;
    moneyTreeHarvested.connect(listener, [&harvests](const Asker&) { ++harvests; });
    receive(Packet_s2c_DailyRecharge_GetTreeReward{});
    EXPECT_EQ(harvests, 1) << "a harvest is told, for an open screen to ask for the new tree";
    EXPECT_FALSE(moneyTree.query.isWaiting()) << "with the screen closed nothing is asked";
}

// A watering sent again after the last one's time-out is answered as well: each answer uses a watering, and the tree
// ripens by the last.
TEST_F(FundReplies, AWateringSentAgainAfterItsTimeOutUsesAWateringForEachAnswer) {
    ASSERT_TRUE(queryMoneyTree());
    receive(Packet_s2c_DailyRecharge_Infos{.treeLvl = 2, .waterCnt = 3});
    std::vector<int> watered;
    Owner listener;
    moneyTreeWatered.connect(listener, [&watered](int seconds, const Asker&) { watered.push_back(seconds); });
    ASSERT_TRUE(waterMoneyTree());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(waterMoneyTree());
    receive(Packet_s2c_DailyRecharge_Water{DailyRechargeResult::Done, 60, 4});
    receive(Packet_s2c_DailyRecharge_Water{DailyRechargeResult::Done, 30, 5});
    EXPECT_EQ(moneyTree.info->waterCnt, 1);
    EXPECT_EQ(moneyTree.info->treeCD, 30);
    EXPECT_EQ(watered, (std::vector<int>{60, 30}));
}

// The state, today's reward and the harvest asked for again after a time-out are each answered: the answer that
// takes or harvests may be the second, after a refusal of the first, and the later state is the one kept.
TEST_F(FundReplies, TheMoneyTreesRequestsSentAgainAreEachAnswered) {
    ASSERT_TRUE(queryMoneyTree());
    receive(Packet_s2c_DailyRecharge_Infos{.treeLvl = 1});
    int taken = 0, harvests = 0;
    Owner listener;
    dailyRechargeTaken.connect(listener, [&taken] { ++taken; });
    moneyTreeHarvested.connect(listener, [&harvests](const Asker&) { ++harvests; });
    const auto refusedFirst = [](bool later) { return later ? DailyRechargeResult::Done : DailyRechargeResult{3}; };
    const SentAgain rows[] = {
        {.what = "the state",
         .send = [](bool) { return queryMoneyTree(); },
         .answer =
             [](bool later) {
                 receive(Packet_s2c_DailyRecharge_Infos{.treeLvl = static_cast<std::int8_t>(later ? 3 : 2)});
             },
         .expectBoth = [] { EXPECT_EQ(moneyTree.info->treeLvl, 3) << "the later answer, booked last"; }},
        {.what = "today's reward",
         .send = [](bool) { return takeDailyRecharge(); },
         .answer = [&](bool later) { receive(Packet_s2c_DailyRecharge_GetReward{refusedFirst(later)}); },
         .expectBoth =
             [&] {
                 EXPECT_EQ(moneyTree.info->has_reward, 1);
                 EXPECT_EQ(taken, 1);
             }},
        {.what = "a harvest",
         .send = [](bool) { return harvestMoneyTree(); },
         .answer = [&](bool later) { receive(Packet_s2c_DailyRecharge_GetTreeReward{refusedFirst(later)}); },
         .expectBoth = [&] { EXPECT_EQ(harvests, 1) << "the harvest of the second answer asks for the new tree"; }},
    };
    for (const SentAgain& row : rows) sendAgainAfterTheTimeOut(row);
}

}  // namespace
}  // namespace ink::test
