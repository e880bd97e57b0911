#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/state/ArenaStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/GangBoss.h"
#include "game/state/IntruderStore.h"
#include "game/state/OnlineActivityStore.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using AnswersAskedFor = StateTest;

// A reply that opens a screen for the player's own request is booked whatever is open, and told as the answer only
// to a request that waits for it: the same reply again, with nothing asked, is only booked.
TEST_F(AnswersAskedFor, OnlyTheAnswerToAWaitingRequestIsToldAsSuch) {
    int entered = 0, bosses = 0, resets = 0;
    std::vector<std::size_t> topTens;
    std::vector<std::pair<IntruderJoinResult, bool>> joins;
    arenaEntered.connect(listener, [&] { ++entered; });
    arenaTopTenArrived.connect(
        listener, [&](const std::vector<TopTenPlace>& places, const Asker&) { topTens.push_back(places.size()); });
    gangBossInfoAnswered.connect(listener, [&](const Asker&) { ++bosses; });
    dailyTaskResetDone.connect(listener, [&](const Asker&) { ++resets; });
    intruderJoinAnswered.connect(listener,
                                 [&](IntruderJoinResult result, bool field) { joins.emplace_back(result, field); });

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "asked" : "not asked");
        if (round == 0) {
            ASSERT_TRUE(arenaState.entry.begin({}));
            ASSERT_TRUE(arenaState.topTen.begin({}));
            ASSERT_TRUE(gangBossWait.info.begin(Asker()));
            ASSERT_TRUE(dailyTaskReset.begin({}));
            ASSERT_TRUE(g_intruderJoin.begin(true));
        }
        dailyTaskData.point = 40;
        s2c_dispatch_all.deliver(Packet_S2C_LoginArenaResult{.info = {.ranking = 12}});
        s2c_dispatch_all.deliver(Packet_s2c_MapQueryTenRankResult{{{}, {}}});
        s2c_dispatch_all.deliver(Packet_s2c_GangBossInfo{.used_times = 3});
        s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Reset{DailyResult::RET_DAILY_OK});
        s2c_dispatch_all.deliver(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::MapFull});
        EXPECT_EQ(g_leadHero.areaLvl, 12) << "the arena is booked all the same";
        EXPECT_EQ(gangBossInfo->used_times, 3);
        EXPECT_EQ(dailyTaskData.point, 0);
    }
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(topTens, std::vector<std::size_t>{2});
    EXPECT_EQ(bosses, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(joins, (std::vector<std::pair<IntruderJoinResult, bool>>{{IntruderJoinResult::MapFull, false}}));

    // A refused reset takes the request and opens nothing.
    ASSERT_TRUE(dailyTaskReset.begin({}));
    s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Reset{DailyResult::RET_DAILY_ERR});
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(dailyTaskReset.isWaiting());
}

// A reset sent again after its time-out is answered twice: a refusal of the first leaves the second to open the board.
TEST_F(AnswersAskedFor, EachResetOfTheDailyBoxesHasItsOwnAnswer) {
    int resets = 0;
    dailyTaskResetDone.connect(listener, [&](const Asker&) { ++resets; });
    sendAgainAfterTheTimeOut({.what = "the daily boxes' reset",
                              .send = [](bool) { return dailyTaskReset.begin({}); },
                              .answer =
                                  [](bool later) {
                                      dailyTaskData.point = DAILY_SCORE_BOXES;
                                      const DailyResult result =
                                          later ? DailyResult::RET_DAILY_OK : DailyResult::RET_DAILY_ERR;
                                      s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Reset{result});
                                  },
                              .expectBoth = [&] { EXPECT_EQ(resets, 1) << "only the later reset was made, once"; }});
}

// The ten best and an online box asked for again after the time-out: each answer is its own, the later list and the
// later claim's box included.
TEST_F(AnswersAskedFor, EachAnswerToARequestSentAgainIsBookedByItsOwn) {
    std::vector<std::size_t> topTens;
    arenaTopTenArrived.connect(
        listener, [&](const std::vector<TopTenPlace>& places, const Asker&) { topTens.push_back(places.size()); });
    const double money = g_leadHero.money;
    const SentAgain rows[] = {
        {.what = "the ten best",
         .send = [](bool) { return arenaState.topTen.begin({}); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_s2c_MapQueryTenRankResult{std::vector<TopTenPlace>(later ? 3 : 1)});
             },
         .expectBoth =
             [&] {
                 EXPECT_EQ(topTens, (std::vector<std::size_t>{1, 3}));
             }},
        {.what = "an online box",
         .send =
             [](bool later) {
                 return claimedOnlineBox.begin({.box = {.reward_id = later ? 2 : 1, .money = later ? 30 : 10}});
             },
         .answer =
             [](bool) {
                 s2c_dispatch_all.deliver(
                     Packet_s2c_OnlineActivityGetReward{OnlineActivityResult::RET_ONLINE_ACTIVITY_OK});
             },
         .expectBoth = [&] { EXPECT_EQ(g_leadHero.money, money + 40) << "each claim's own box, once"; }},
    };
    for (const SentAgain& row : rows) sendAgainAfterTheTimeOut(row);
}

}  // namespace
}  // namespace ink::test
