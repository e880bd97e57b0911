/*
 * Checks the inner force practice rules and the hero training slots by feeding server replies into
 * the client's stores. A test seeds global state such as g_leadHero, allEquipments or
 * g_HeroCultrue, delivers packets through s2c_dispatch_all, and reads the same globals back, along
 * with the outcomes or tips that were raised. Replies that answer a practice or a slot change are
 * booked against a request on record, so the request has to be registered before the reply is
 * delivered; without one the reply must leave the state alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/protocol/protocol_s2c_training.h"
#include "game/state/InnerForceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/TrainingStore.h"
#include "platform/base/Clock.h"
#include "platform/engine/Scene.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class InnerForceRules : public StateTest {
protected:
    // These values are laid over what the base SetUp leaves, so it has to run first. Three
    // practices already made put a batch of four across a price step: two at 20, then two at 40.
    void SetUp() override {
        StateTest::SetUp();
        g_leadHero.level = 60;
        g_leadHero.inner_force_lvl = 5;
        g_leadHero.inner_force_exp = 100;
        g_leadHero.golds = 1000;
        innerForce.times = 3;
        allEquipments = {{.id = 1, .model_id = INNER_FORCE_ITEM, .count = 10}};
        innerForcePractised.connect(listener, [this](const PracticeOutcome& outcome) { outcomes.push_back(outcome); });
    }

    // Registers a request of the same kind and count as the reply, then delivers the reply. The
    // ASSERT leaves only this helper when a request is still open: the reply is then not
    // delivered, but the calling test goes on.
    void practised(Packet_S2C_PracticeInnerForceResult reply) {
        ASSERT_TRUE(practicesSent.begin({{reply.prac_type, reply.prac_count}}));
        s2c_dispatch_all.deliver(reply);
    }

    // Filled by the innerForcePractised signal, oldest first, so a test can tell a practice that
    // was booked from one that was dropped.
    std::vector<PracticeOutcome> outcomes;
};

TEST_F(InnerForceRules, AGoldPracticeIsPaidAtThePricesOfThePracticesBeforeIt) {
    // Levels 5 and 6 need 500 and 600: the gain counts them whole.
    practised({.inner_force_lvl = 7, .inner_force_exp = 50, .prac_type = PracticeKind::Gold, .prac_count = 4});
    // With three practices behind him, the fourth and fifth cost 20 each and the sixth and seventh
    // 40 each: 120 in all, leaving 880.
    EXPECT_EQ(g_leadHero.golds, 1000 - (20 + 20 + 40 + 40));
    EXPECT_EQ(innerForce.times, 7);
    EXPECT_EQ(g_leadHero.inner_force_lvl, 7);
    ASSERT_EQ(outcomes.size(), 1u);
    // From level 5 with 100 points, 400 finish that level, 600 pass level 6 and 50 are left over
    // on level 7: a gain of 1050, though the experience number itself fell from 100 to 50.
    EXPECT_EQ(outcomes[0].gain, 50 - 100 + 500 + 600);
    EXPECT_TRUE(outcomes[0].levelChanged);

    practised({.inner_force_lvl = 7, .inner_force_exp = 150, .prac_type = PracticeKind::Pills, .prac_count = 3});
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), 7);
    // Within one level the gain is the plain difference, 150 - 50.
    EXPECT_EQ(outcomes[1].gain, 100);
    EXPECT_FALSE(outcomes[1].levelChanged);
}

TEST_F(InnerForceRules, ARefusedOrUnaskedPracticeChangesNothing) {
    practised({.ret = PracticeResult::Refused, .inner_force_lvl = 9, .prac_type = PracticeKind::Gold, .prac_count = 4});
    // No request is open for this one. INT32_MIN has no positive counterpart in an int, so the
    // reply has to be dropped before its count enters any sum.
    s2c_dispatch_all.deliver(Packet_S2C_PracticeInnerForceResult{
        .inner_force_lvl = 9, .inner_force_exp = 1, .prac_type = PracticeKind::Pills, .prac_count = INT32_MIN});
    EXPECT_EQ(g_leadHero.inner_force_lvl, 5);
    EXPECT_EQ(g_leadHero.inner_force_exp, 100);
    EXPECT_EQ(g_leadHero.golds, 1000);
    EXPECT_EQ(innerForce.times, 3);
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), 10);
    EXPECT_TRUE(outcomes.empty());
}

// A wait that runs out lets the next practice go, but the first request must stay on record: its
// answer may still come, and what it cost has to be booked then.
TEST_F(InnerForceRules, APracticeSentAgainAfterItsTimeOutBooksBothAnswers) {
    // The test moves the clock itself, so the wait ends exactly at the advance below and not by
    // real time.
    Clock::drive(1000);
    ASSERT_TRUE(practicesSent.begin({{PracticeKind::Gold, 1}}, PRACTICE_TIMEOUT));
    // One practice waits at a time; until the time-out a second one is refused.
    EXPECT_FALSE(practicesSent.begin({{PracticeKind::Pills, 2}}, PRACTICE_TIMEOUT));
    Clock::advance(PRACTICE_TIMEOUT);
    ASSERT_TRUE(practicesSent.begin({{PracticeKind::Pills, 2}}, PRACTICE_TIMEOUT));
    s2c_dispatch_all.deliver(Packet_S2C_PracticeInnerForceResult{
        .inner_force_lvl = 5, .inner_force_exp = 110, .prac_type = PracticeKind::Gold, .prac_count = 1});
    s2c_dispatch_all.deliver(Packet_S2C_PracticeInnerForceResult{
        .inner_force_lvl = 5, .inner_force_exp = 130, .prac_type = PracticeKind::Pills, .prac_count = 2});
    Clock::release();
    // Each answer is booked by its own kind: one gold practice takes 20 and raises times from 3 to
    // 4, two pills leave 8 of 10. The experience is the server's total, so the later reply's 130
    // stands.
    EXPECT_EQ(g_leadHero.golds, 1000 - 20);
    EXPECT_EQ(innerForce.times, 4);
    EXPECT_EQ(getCurrentItemCount(INNER_FORCE_ITEM), 8);
    EXPECT_EQ(g_leadHero.inner_force_exp, 130);
    EXPECT_EQ(outcomes.size(), 2u);
}

// A practice whose answer went with the last connection stands in for no practice sent after the next login: one
// answered there after its wait gave up is told by its own tab, which stayed open, and so to nobody.
TEST_F(InnerForceRules, APracticeLostWithItsConnectionAnswersNothingAfterTheNextLogin) {
    Clock::drive(1000);
    Node& closedTab = runningScene().add<Node>();
    // This request and the one after the login have the same kind and count, so the reply cannot
    // tell them apart. Only the clearing of the old one makes the answer belong to the open tab.
    ASSERT_TRUE(practicesSent.begin({{PracticeKind::Pills, 1}, Asker(closedTab)}, PRACTICE_TIMEOUT));
    closedTab.removeFromParent();
    Clock::advance(PRACTICE_TIMEOUT);
    // Stands for the new login: user data, and with it the practices still unanswered, starts
    // afresh.
    initAllUserData();
    Node& tab = runningScene().add<Node>();
    ASSERT_TRUE(practicesSent.begin({{PracticeKind::Pills, 1}, Asker(tab)}, PRACTICE_TIMEOUT));
    Clock::advance(PRACTICE_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_S2C_PracticeInnerForceResult{
        .inner_force_lvl = 5, .inner_force_exp = 100, .prac_type = PracticeKind::Pills, .prac_count = 1});
    Clock::release();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].told);
}

TEST_F(InnerForceRules, PracticeIsRefusedAtTheTopForWantOfLevelAndForWantOfMeans) {
    // A row without a refusal is a practice that may be sent. The gold rows rest on times being 3
    // from SetUp, so four practices cost 120: 119 is refused and 120 is enough. A count of 0 gets
    // the same tip as missing means, even with pills and gold at hand.
    const struct {
        int level{}, exp{}, roleLevel{}, pills{};
        double gold{};
        PracticeKind kind{};
        int count{};
        std::optional<std::string_view> refusal;
    } cases[] = {
        {50, 0, 99, 10, 1000, PracticeKind::Pills, 1, "innerforce.tip.maxlevel"},
        // Level 6 needs 600, and level 7 a role of level 7.
        {6, 600, 6, 10, 1000, PracticeKind::Pills, 1, "innerforce.tip.roleLimit"},
        {6, 599, 6, 10, 1000, PracticeKind::Pills, 1, std::nullopt},
        {6, 0, 60, 0, 1000, PracticeKind::Pills, 1, "innerforce.tip.danyaoLimit"},
        {6, 0, 60, 10, 1000, PracticeKind::Pills, 11, "innerforce.tip.danyaoLimit"},
        {6, 0, 60, 10, 1000, PracticeKind::Pills, 0, "innerforce.tip.danyaoLimit"},
        {6, 0, 60, 10, 119, PracticeKind::Gold, 4, "innerforce.tip.goldLimit"},
        {6, 0, 60, 10, 120, PracticeKind::Gold, 4, std::nullopt},
        {6, 0, 60, 10, 1000, PracticeKind::Gold, 0, "innerforce.tip.goldLimit"},
    };
    // Each row sets every value the table names, so no row depends on the one before it.
    for (const auto& [level, exp, roleLevel, pills, gold, kind, count, refusal] : cases) {
        g_leadHero.inner_force_lvl = static_cast<std::int16_t>(level);
        g_leadHero.inner_force_exp = exp;
        g_leadHero.level = roleLevel;
        g_leadHero.golds = gold;
        allEquipments = {{.id = 1, .model_id = INNER_FORCE_ITEM, .count = pills}};
        // Having no pills is a missing stack, not a stack of count 0.
        if (pills == 0) allEquipments.clear();
        EXPECT_EQ(practiceRefusal(kind, count), refusal)
            << level << "/" << exp << ", " << count << " of kind " << static_cast<int>(kind);
    }
}

TEST_F(InnerForceRules, TheBatchesStopAtWhatTheRoleCanPayAndAtTheirCaps) {
    // Exactly the price of four practices after the first three; the fifth finds nothing left.
    g_leadHero.golds = 120;
    EXPECT_EQ(mostAffordableGoldPractices(), 4);
    g_leadHero.golds = 1e9;
    EXPECT_EQ(mostAffordableGoldPractices(), MAX_COUNT_GOLD);
    EXPECT_EQ(mostPillPractices(), 10);
    // The stack of 10 above is below the cap and is offered whole; 5000 is cut down to the cap.
    allEquipments = {{.id = 1, .model_id = INNER_FORCE_ITEM, .count = 5000}};
    EXPECT_EQ(mostPillPractices(), MAX_COUNT_MEDICINE);
}

TEST_F(InnerForceRules, TheOtherRepliesStoreWhatTheySay) {
    // Above 2,147,483,647, so the count must not pass through a signed 32-bit number on its way
    // into the store.
    s2c_dispatch_all.deliver(Packet_S2C_InnerForceQuery{4'000'000'000u});
    EXPECT_EQ(innerForce.times, 4'000'000'000);
    // Even past the cap, one more practice costs no more than the cap.
    EXPECT_EQ(goldPracticeTotal(1), 100);

    s2c_dispatch_all.deliver(Packet_S2C_ChangeToNextRoundResult{.result = NextRoundResult::Refused});
    EXPECT_EQ(g_leadHero.inner_force_round, 0);
    // The packet's level is wider than the hero's 16-bit field, so 70000 is held at 32767. A plain
    // cast would wrap it round to 4464.
    s2c_dispatch_all.deliver(Packet_S2C_ChangeToNextRoundResult{.round = NewRound{1, 70000, 9}});
    EXPECT_EQ(g_leadHero.inner_force_round, 1);
    EXPECT_EQ(g_leadHero.inner_force_lvl, INT16_MAX);
    EXPECT_EQ(g_leadHero.inner_force_exp, 9);
}

class TrainingRules : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The slots are out of order on purpose, so that code using a slot's number as an index
        // fails. Hero 7 already trains in slot 2, which lets a move to another slot show that the
        // old one is emptied.
        g_HeroCultrue = {{.pos = 2, .hero_id = 7, .exp = 30}, {.pos = 1, .exp = 10, .break_level = 10}, {.pos = 3}};
    }

    // Puts a change on record as if it had been sent, since the reply carries only a result and a
    // slot number and not the hero.
    void changed(int pos, int heroId) { beginTrainingChange(pos, heroId); }
    void answer(TrainingResult result, int pos) {
        s2c_dispatch_all.deliver(Packet_S2C_HeroCultureChangeResult{result, pos});
    }
};

// Three changes wait at once, two of them for slot 1. A reply takes the oldest request for its
// slot, so the first Ok for slot 1 brings hero 7 and the second hero 9, while the refusal for slot
// 3 uses up the request for hero 8.
TEST_F(TrainingRules, EachChangeReplyMovesTheHeroOfItsOwnRequest) {
    changed(1, 7);
    changed(3, 8);
    changed(1, 9);
    answer(TrainingResult::Ok, 1);
    // Slots are found by number, whatever order they came in; the one that held the hero is emptied.
    EXPECT_THAT(*findTrainingSlot(1), FieldsAre(1, 7, 10, 10));
    // The 30 points stay with the slot; only the hero leaves it.
    EXPECT_THAT(*findTrainingSlot(2), FieldsAre(2, 0, 30, 0));

    answer(TrainingResult::HeroRefused, 3);
    EXPECT_THAT(raisedTips, ElementsAre(commonText("INNERFORCE_ERROR_12")));
    answer(TrainingResult::Ok, 1);
    EXPECT_EQ(findTrainingSlot(1)->hero_id, 9);
    EXPECT_EQ(findTrainingSlot(3)->hero_id, 0);
    EXPECT_TRUE(training.pendingChanges.empty());

    // A reply that answers nothing moves nobody.
    answer(TrainingResult::Ok, 2);
    EXPECT_EQ(findTrainingSlot(2)->hero_id, 0);
}

TEST_F(TrainingRules, TrainingAddsToTheSlotAndABreakthroughRaisesItsLevel) {
    s2c_dispatch_all.deliver(Packet_S2C_HeroCultureTrainResult{TrainingResult::Ok, 12, 0, 2});
    // A result other than Ok adds nothing, whatever gain it carries: 30 + 12 gives 42, not 92.
    s2c_dispatch_all.deliver(Packet_S2C_HeroCultureTrainResult{TrainingResult{0}, 50, 0, 2});
    EXPECT_EQ(findTrainingSlot(2)->exp, 42);

    std::vector<TrainingGain> ten(10, {TrainingHit::Normal, 10});
    // Three big hits among ten leave seven normal ones, so slot 3 goes from 0 to 70 + 75 = 145.
    for (int big : {1, 4, 7}) ten[big] = {TrainingHit::Big, 25};
    s2c_dispatch_all.deliver(Packet_S2C_HeroCultureFastTrainResult{.trainings = ten, .pos = 3});
    EXPECT_EQ(findTrainingSlot(3)->exp, 7 * 10 + 3 * 25);

    // The reply states the new break level and not a rise: slot 1 goes from 10 to 20, not to 30.
    s2c_dispatch_all.deliver(Packet_S2C_HeroCultureActiveResult{.break_level = 20, .pos = 1});
    EXPECT_EQ(findTrainingSlot(1)->break_level, 20);
    // No slot 4 to change.
    s2c_dispatch_all.deliver(Packet_S2C_HeroCultureActiveResult{.break_level = 20, .pos = 4});
    EXPECT_EQ(g_HeroCultrue.size(), 3u);
}

}  // namespace
}  // namespace ink::test
