/*
 * Plays the arena's requests against answers delivered by hand through s2c_dispatch_all, then
 * reads what was booked in g_leadHero, arenaState and the raised tips. An answer to a challenge,
 * purchase, exchange or claim counts only if a request for it was sent, and it still counts when
 * the wait for it has timed out. News that the server sends by itself, such as a lost defence or a
 * reward announced, needs no request. The player's ranking is kept in two places,
 * g_leadHero.areaLvl and arenaState.info, and the two have to move together.
 */
#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/state/Activeness.h"
#include "game/state/ArenaStore.h"
#include "game/state/Cooldowns.h"
#include "game/state/RedDots.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

// The sums below start from here: ranking 120, 3 of 10 fights used, 4200 prestige and 100 gold. A
// smaller ranking is the better one.
class ArenaRules : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        g_leadHero.prestige = 4'200;
        g_leadHero.golds = 100;
        arenaState.info = ArenaInfo{.ranking = 120, .max_pk_count = 10, .pk_count = 3};
        g_leadHero.areaLvl = 120;
        // Keeps only the kind of each change, which is enough to show that nothing was announced.
        arenaChanged.connect(listener, [this](const ArenaEvent& event) { events.push_back(event.change); });
    }

    std::vector<ArenaChange> events;
};

TEST_F(ArenaRules, AChallengeAnsweredAfterTheArenaClosedIsBookedAndAnUnaskedOneIsNot) {
    // The target's name carries a tag and a placeholder on purpose: the report must keep it letter
    // for letter.
    const Packet_S2C_ArenaPKResult won{.cd_id = CD_ARENA_CHALLENGE,
                                       .cd_time = 600,
                                       .pk_position = 80,
                                       .result = ATTACKER_WON,
                                       .report_id = 7,
                                       .prestige = 60,
                                       .target_id = 9,
                                       .target_name = "<b>{0}"};
    s2c_dispatch_all.deliver(won);
    EXPECT_TRUE(events.empty()) << "nothing was asked";
    EXPECT_EQ(g_leadHero.prestige, 4'200);

    ASSERT_TRUE(challengeArena(80));
    EXPECT_FALSE(challengeArena(79)) << "one challenge at a time";
    s2c_dispatch_all.deliver(won);
    // The winner takes the place he fought for, 80 instead of 120. The fights go from 3 to 4 and
    // the prestige from 4200 to 4260.
    EXPECT_EQ(arenaState.info->ranking, 80);
    EXPECT_EQ(g_leadHero.areaLvl, 80);
    EXPECT_EQ(arenaState.info->win_count, 1);
    EXPECT_EQ(arenaState.info->pk_count, 4);
    EXPECT_EQ(g_leadHero.prestige, 4'260);
    EXPECT_EQ(cooldownLeft(CD_ARENA_CHALLENGE), 600);
    const ArenaPKReport& line = arenaState.info->report_list.back();
    // The report holds the ranking from before the fight, although the player stands at 80 by now.
    EXPECT_EQ(line.attack_ranking, 120);
    EXPECT_EQ(line.target_ranking, 80);
    EXPECT_EQ(line.target_name, "<b>{0}");

    // A win against someone ranked below leaves the ranking; a loss ends the run.
    ASSERT_TRUE(challengeArena(300));
    s2c_dispatch_all.deliver(Packet_S2C_ArenaPKResult{.pk_position = 300, .result = ATTACKER_WON});
    EXPECT_EQ(arenaState.info->ranking, 80);
    ASSERT_TRUE(challengeArena(10));
    // A result other than ATTACKER_WON is a loss: it sets the run of wins back to nought and
    // leaves the ranking at 80.
    s2c_dispatch_all.deliver(Packet_S2C_ArenaPKResult{.pk_position = 10, .result = 1});
    EXPECT_EQ(arenaState.info->win_count, 0);
    EXPECT_EQ(g_leadHero.areaLvl, 80);

    ASSERT_TRUE(challengeArena(70));
    s2c_dispatch_all.deliver(Packet_S2C_ArenaPKResult{.op_result = ArenaPKResult::CoolingDown, .pk_position = 70});
    // The fights stood at 4 after the first win; the one against 300 and the one against 10 make
    // 6.
    EXPECT_EQ(arenaState.info->pk_count, 6) << "a refusal counts nothing";
}

TEST_F(ArenaRules, ADefenceLostToSomeoneRankedBelowTakesHisPlace) {
    // Each row gives the result, the attacker's ranking and the player's ranking afterwards. Only
    // a win by someone ranked below 120 moves the player, who then drops to 300; a winner at 80
    // already stood above him.
    const std::tuple<std::int8_t, int, int> cases[]{{ATTACKER_WON, 300, 300}, {ATTACKER_WON, 80, 120}, {1, 300, 120}};
    for (const auto& [result, attacker, ranking] : cases) {
        // Both copies are set back for each row, since the first row moves them to 300.
        g_leadHero.areaLvl = arenaState.info->ranking = 120;
        s2c_dispatch_all.deliver(Packet_S2C_ArenaPKResultNtf{.pk_position = attacker, .result = result});
        EXPECT_EQ(g_leadHero.areaLvl, ranking) << attacker;
        EXPECT_EQ(arenaState.info->ranking, ranking) << attacker;
        // The report names the place that was defended, 120, even where the player has just lost
        // it.
        EXPECT_EQ(arenaState.info->report_list.back().target_ranking, 120);
        EXPECT_EQ(arenaState.info->report_list.back().is_attack, 0);
    }
    // Without arena data there is no second copy and no report to write, but the ranking in
    // g_leadHero must still follow.
    arenaState.info.reset();
    g_leadHero.areaLvl = 120;
    s2c_dispatch_all.deliver(Packet_S2C_ArenaPKResultNtf{.pk_position = 300, .result = ATTACKER_WON});
    EXPECT_EQ(g_leadHero.areaLvl, 300) << "with the arena never opened";
}

TEST_F(ArenaRules, TheDailyRewardIsClaimedOnceAnnouncedAndGrantedByTheServer) {
    g_leadHero.day_reward_state = 1;
    ASSERT_TRUE(claimArenaReward());
    s2c_dispatch_all.deliver(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Claimed, 600});
    // The same grant again, with no claim waiting, so 4200 grows by 600 only once.
    s2c_dispatch_all.deliver(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Claimed, 600});
    EXPECT_EQ(g_leadHero.prestige, 4'800) << "the second was not asked for";
    EXPECT_EQ(g_leadHero.day_reward_state, 0);
    EXPECT_FALSE(isButtonMarked(BTN_ARENAREWARD));

    // The claim goes out although day_reward_state is 0 by now: the server decides whether there
    // is a reward.
    ASSERT_TRUE(claimArenaReward());
    s2c_dispatch_all.deliver(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Failed});
    EXPECT_EQ(raisedTips.back(), commonText("common.label.getRewardFailed"));

    // Answered after the wait gave up, once the popup that claimed has closed: a grant is told, and so is a refusal.
    raisedTips.clear();
    // The refusal comes first, so it has to be the front one of the two tips.
    for (const ArenaRewardResult result : {ArenaRewardResult::Failed, ArenaRewardResult::Claimed}) {
        auto popup = std::make_unique<Node>();
        ASSERT_TRUE(claimArenaReward(Asker(*popup)));
        Clock::advance(REPLY_TIMEOUT + 1);
        // The popup that asked is destroyed before the answer arrives, so booking and telling it
        // must not depend on the popup.
        popup.reset();
        s2c_dispatch_all.deliver(Packet_S2C_ReceiveRankingRewardResult{result, 600});
    }
    EXPECT_EQ(raisedTips.size(), 2U) << "the refusal and the grant's gain";
    EXPECT_EQ(raisedTips.front(), commonText("common.label.getRewardFailed"));
    EXPECT_EQ(g_leadHero.prestige, 5'400);
    // Taken back from 5400, so that the forced grant below amounts to a gain of 200.
    g_leadHero.prestige = 4'800;

    s2c_dispatch_all.deliver(Packet_S2C_ArenaRankRewardRevNtf{700});
    EXPECT_EQ(g_leadHero.day_reward_state, 1);
    EXPECT_EQ(g_leadHero.day_reward_prestige, 700);
    EXPECT_TRUE(isButtonMarked(BTN_ARENAREWARD));

    int gain = 0;
    arenaChanged.connect(listener, [&gain](const ArenaEvent& event) { gain = event.prestige; });
    // This packet carries the new total, not the gain: 5000 less the 4800 held gives the 200
    // announced.
    s2c_dispatch_all.deliver(Packet_S2C_ArenaRankRewardForceRevNtf{5'000});
    EXPECT_EQ(gain, 200);
    EXPECT_EQ(g_leadHero.prestige, 5'000);
    EXPECT_EQ(g_leadHero.day_reward_state, 0);
    EXPECT_FALSE(isButtonMarked(BTN_ARENAREWARD));
}

TEST_F(ArenaRules, PurchasesAndExchangesAreBookedByTheirRequests) {
    ASSERT_TRUE(buyArenaChallenge());
    s2c_dispatch_all.deliver(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Bought, 95});
    // The answer holds the gold that is left, so 95 replaces the 100 rather than being taken off
    // it.
    EXPECT_EQ(g_leadHero.golds, 95);
    EXPECT_EQ(boughtArenaChallenges(), 1);
    s2c_dispatch_all.deliver(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Bought, 90});
    EXPECT_EQ(boughtArenaChallenges(), 1) << "unasked";

    s2c_dispatch_all.deliver(Packet_S2C_Query_EPNumber{{{402100, 5}, {402101, 0}}});
    ASSERT_TRUE(exchangePrestige(402100, 2));
    // Carries totals as well: the prestige left, then the item and how many exchanges of it
    // remain, here 5 less 2.
    s2c_dispatch_all.deliver(Packet_S2C_ExchangePrestige{PrestigeExchangeResult::Exchanged, 3'200, 402100, 3});
    EXPECT_EQ(g_leadHero.prestige, 3'200);
    EXPECT_EQ(arenaState.exchangesLeft.at(402100), 3);
    // An empty list empties the map: the answer replaces what was known and is not merged into it.
    s2c_dispatch_all.deliver(Packet_S2C_Query_EPNumber{});
    EXPECT_TRUE(arenaState.exchangesLeft.empty());
}

// A challenge, a purchase or an exchange sent again after the last one's time-out is answered as well: each answer is
// a fight fought or a purchase made, and each is booked.
TEST_F(ArenaRules, RequestsSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    ASSERT_TRUE(challengeArena(80));
    // One past the time-out the first challenge no longer blocks the second, which would otherwise
    // be turned down as one too many.
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(challengeArena(80));
    for (int fight = 0; fight < 2; ++fight)
        s2c_dispatch_all.deliver(Packet_S2C_ArenaPKResult{.pk_position = 80, .result = 1, .prestige = 20});
    // Two lost fights on top of 3 make 5, and twice 20 prestige on 4200 makes 4240.
    EXPECT_EQ(arenaState.info->pk_count, 5);
    EXPECT_EQ(g_leadHero.prestige, 4'240);
    EXPECT_EQ(arenaState.info->report_list.size(), 2u);

    ASSERT_TRUE(buyArenaChallenge());
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyArenaChallenge());
    s2c_dispatch_all.deliver(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Bought, 95});
    s2c_dispatch_all.deliver(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Bought, 90});
    EXPECT_EQ(boughtArenaChallenges(), 2);
    EXPECT_EQ(g_leadHero.golds, 90);

    ASSERT_TRUE(exchangePrestige(402100, 1));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(exchangePrestige(402100, 1));
    s2c_dispatch_all.deliver(Packet_S2C_ExchangePrestige{PrestigeExchangeResult::Exchanged, 4'000, 402100, 4});
    s2c_dispatch_all.deliver(Packet_S2C_ExchangePrestige{PrestigeExchangeResult::Exchanged, 3'800, 402100, 3});
    EXPECT_EQ(g_leadHero.prestige, 3'800);
    EXPECT_EQ(arenaState.exchangesLeft.at(402100), 3);
    // Both requests have had their answers, so the 3600 in this one must not be taken over.
    s2c_dispatch_all.deliver(Packet_S2C_ExchangePrestige{PrestigeExchangeResult::Exchanged, 3'600, 402100, 2});
    EXPECT_EQ(g_leadHero.prestige, 3'800) << "a third answer answers nothing sent";
}

// The server grants the first claim and refuses the one sent again after its wait gave up: the reward is the player's,
// and no tip tells him the claim failed. A claim refused with no grant since it was sent still says so.
TEST_F(ArenaRules, AClaimSentAgainAndRefusedAfterTheFirstWasGrantedTellsNoFailure) {
    g_leadHero.day_reward_state = 1;
    const std::string failed = commonText("common.label.getRewardFailed");
    // The helper passes true for the answer to the second send. The first is therefore granted and
    // the second refused, and the checks run once both have come.
    sendAgainAfterTheTimeOut({.what = "the daily reward",
                              .send = [](bool) { return claimArenaReward(); },
                              .answer =
                                  [](bool later) {
                                      s2c_dispatch_all.deliver(Packet_S2C_ReceiveRankingRewardResult{
                                          later ? ArenaRewardResult::Failed : ArenaRewardResult::Claimed, 600});
                                  },
                              .expectBoth =
                                  [&] {
                                      EXPECT_EQ(g_leadHero.prestige, 4'800) << "granted once";
                                      EXPECT_EQ(g_leadHero.day_reward_state, 0);
                                      // Counts over all the tips, because a failure told early
                                      // could be hidden behind a later one.
                                      EXPECT_EQ(std::count(raisedTips.begin(), raisedTips.end(), failed), 0);
                                  }});

    // Sent after the grant, so that grant no longer excuses a refusal and the tip must appear.
    ASSERT_TRUE(claimArenaReward());
    s2c_dispatch_all.deliver(Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Failed});
    EXPECT_EQ(raisedTips.back(), failed) << "sent after the grant, refused on its own";
}

}  // namespace
}  // namespace ink::test
