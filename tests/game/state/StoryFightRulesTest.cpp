#include "game/formulas/instanceCosts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/state/InstanceStore.h"
#include "game/state/PendingRequest.h"
#include "game/state/RoleStore.h"
#include "platform/base/Clock.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using StoryFightRules = StateTest;

// A paid fight whose answer is late, then a free one on the next visit: both are fought, only the first is paid, and
// an answer that answers nothing sent books nothing.
TEST_F(StoryFightRules, EachAnswerIsBookedByTheFightItAnswers) {
    g_leadHero.golds = 100;
    g_leadHero.stamina_cur = 10;
    ASSERT_TRUE(requestStoryFight(1001, 7, true));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(requestStoryFight(1001, 7, false));
    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Won, 8});
    EXPECT_EQ(g_leadHero.golds, 100 - paidFightPrice());
    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Won, 9});
    EXPECT_EQ(g_leadHero.golds, 100 - paidFightPrice());
    EXPECT_EQ(g_leadHero.stamina_cur, 8);

    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Won, 10});
    EXPECT_EQ(g_leadHero.stamina_cur, 8) << "a third answer answers nothing sent";
    EXPECT_EQ(storyFightReport, ReportID{9});
}

// Within two seconds of the last fight asked for, the next is not asked for, answered or not.
TEST_F(StoryFightRules, FightsComeAtLeastTwoSecondsApart) {
    ASSERT_TRUE(requestStoryFight(1001, 7, false));
    s2c_dispatch_all.deliver(Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Lost, 8});
    Clock::advance(2);
    EXPECT_FALSE(requestStoryFight(1001, 7, false));
    Clock::advance(1);
    EXPECT_TRUE(requestStoryFight(1001, 7, false));
}

// The answers name no opponent: an ask made again after the time-out, about the next one, is answered by the second
// answer, and the first tells of the opponent that was asked about first.
TEST_F(StoryFightRules, EachStrategyAnswerTellsOfTheOpponentItsAskNamed) {
    sendAgainAfterTheTimeOut(
        {.what = "strategies",
         .send = [](bool later) { return askStoryStrategies(1001, later ? 8 : 7); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_S2C_InstanceNpcGuideResult{.players = {{.name = later ? "B" : "A"}}});
                 if (storyStrategiesOf == AskedOpponent{1001, 7}) {
                     EXPECT_EQ(storyStrategies.at(0).name, "A");
                 }
             },
         .expectBoth =
             [] {
                 EXPECT_EQ(storyStrategiesOf, (AskedOpponent{1001, 8})) << "an answer to no ask books nothing";
                 EXPECT_EQ(storyStrategies.at(0).name, "B");
             }},
        STRATEGY_TIMEOUT);
}

}  // namespace
}  // namespace ink::test
