/*
 * Checks how digging replies are booked into the lead hero's money and gold, the owned items and
 * diggingState, with no screen involved. A test sends a request through the store, delivers the
 * answer through s2c_dispatch_all and reads the state back. Replies carry new totals, not
 * differences, and count only when a request is waiting for them. A crystal must exist before it
 * can be identified or picked up, so the order of the calls matters.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_dig.h"
#include "game/state/DiggingStore.h"
#include "game/state/ItemStore.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using DiggingReplies = StateTest;

constexpr auto OK = DigResult::Ok;
constexpr int FIRST_CRYSTAL = 400061, SECOND_CRYSTAL = 400062, COARSE_SAND = 400423;
// Two stacks of the same model, so that a test can tell the stack sent from the stack spent.
constexpr std::int64_t SAND_STACK = 77, OTHER_SAND_STACK = 78;

// The totals that a digging reply carries are booked by the handler, with no digging screen open, and only for a
// request that the store keeps.
TEST_F(DiggingReplies, MoneyGoldAndTheSpentStackAreBookedWithoutTheScreen) {
    g_leadHero.money = 5000;
    g_leadHero.golds = 100;
    allEquipments = {{.id = SAND_STACK, .model_id = COARSE_SAND, .count = 2},
                     {.id = OTHER_SAND_STACK, .model_id = COARSE_SAND, .count = 3}};

    // The last number is the money left, so booking this unasked reply would leave the hero with
    // 1.
    s2c_dispatch_all.deliver(Packet_S2C_DigGenerateResult{OK, FIRST_CRYSTAL, 1, 10, 1});
    EXPECT_EQ(g_leadHero.money, 5000) << "nobody asked";
    EXPECT_FALSE(diggingState.crystal);

    ASSERT_TRUE(generateCrystal());
    EXPECT_FALSE(generateCrystal()) << "one at a time";
    s2c_dispatch_all.deliver(Packet_S2C_DigGenerateResult{OK, FIRST_CRYSTAL, 1, 10, 4000});
    EXPECT_EQ(g_leadHero.money, 4000);
    EXPECT_EQ(diggingState.crystal, (DugCrystal{FIRST_CRYSTAL, 1, 10}));
    EXPECT_FALSE(generateCrystal()) << "a crystal waits";

    ASSERT_TRUE(identifyCrystalWithItem(0, COARSE_SAND));
    // The stack that the reply names loses the item.
    s2c_dispatch_all.deliver(Packet_S2C_DigItemGrowResult{OK, FIRST_CRYSTAL, 1, 20, OTHER_SAND_STACK});
    // The reply names the other stack, which drops from 3 to 2, while the stack sent keeps its 2.
    EXPECT_EQ(findOwnedItem(SAND_STACK)->count, 2) << "the stack that was sent";
    EXPECT_EQ(findOwnedItem(OTHER_SAND_STACK)->count, 2) << "the stack that the server spent";
    EXPECT_EQ(diggingState.crystal->value, 20);

    ASSERT_TRUE(identifyCrystalWithGold());
    // Only the result is set here. The gold total stays at its default and must not be copied over
    // the hero's 100.
    s2c_dispatch_all.deliver(Packet_S2C_DigNormalGrowResult{DigResult::DIG_ERROR_NO_ENOUGH_GOLD});
    EXPECT_EQ(g_leadHero.golds, 100);
    EXPECT_EQ(diggingState.crystal->value, 20);
    ASSERT_TRUE(identifyCrystalWithGold());
    // The gold becomes 90 because the reply says so, and the crystal may change its kind as well
    // as its value.
    s2c_dispatch_all.deliver(Packet_S2C_DigNormalGrowResult{OK, SECOND_CRYSTAL, 2, 30, 90});
    EXPECT_EQ(g_leadHero.golds, 90);
    EXPECT_EQ(diggingState.crystal, (DugCrystal{SECOND_CRYSTAL, 2, 30}));

    askDiggingField();
    // The field's answer sets the pick-ups so far to 4, and the pick-up below makes them 5.
    s2c_dispatch_all.deliver(Packet_S2C_DigQueryResult{OK, 4, SECOND_CRYSTAL, 30, 1, 2});
    ASSERT_TRUE(pickUpCrystal());
    s2c_dispatch_all.deliver(Packet_S2C_DigReceiveResult{OK, SECOND_CRYSTAL});
    EXPECT_FALSE(diggingState.crystal);
    EXPECT_EQ(diggingState.obtainCount, 5);
    EXPECT_FALSE(pickUpCrystal()) << "nothing to pick up";
}

// A request sent again after its time-out is answered twice: each answer is booked by its own request, an
// identification grows the crystal from where the last answer left it, and an answer to no request books nothing.
TEST_F(DiggingReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    g_leadHero.golds = 500;
    allEquipments = {{.id = SAND_STACK, .model_id = COARSE_SAND, .count = 2}};
    std::vector<DiggingChange> shown;
    diggingChanged.connect(listener, [&shown](const DiggingChange& change) { shown.push_back(change); });
    diggingState.crystal = DugCrystal{FIRST_CRYSTAL, 1, 10};

    ASSERT_TRUE(identifyCrystalWithGold());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(identifyCrystalWithGold());
    // The answers carry totals of 400 and then 300, so the last one booked decides the gold.
    s2c_dispatch_all.deliver(Packet_S2C_DigNormalGrowResult{OK, SECOND_CRYSTAL, 2, 30, 400});
    s2c_dispatch_all.deliver(Packet_S2C_DigNormalGrowResult{OK, SECOND_CRYSTAL, 2, 50, 300});
    EXPECT_EQ(g_leadHero.golds, 300) << "the second answer is booked too";
    EXPECT_EQ(diggingState.crystal, (DugCrystal{SECOND_CRYSTAL, 2, 50}));
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1].before, (DugCrystal{SECOND_CRYSTAL, 2, 30})) << "grown from the first answer's crystal";
    s2c_dispatch_all.deliver(Packet_S2C_DigNormalGrowResult{OK, SECOND_CRYSTAL, 2, 70, 1});
    EXPECT_EQ(g_leadHero.golds, 300) << "an answer to no request books nothing";

    ASSERT_TRUE(identifyCrystalWithItem(0, COARSE_SAND));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(identifyCrystalWithItem(0, COARSE_SAND));
    s2c_dispatch_all.deliver(Packet_S2C_DigItemGrowResult{OK, SECOND_CRYSTAL, 2, 60, SAND_STACK});
    s2c_dispatch_all.deliver(Packet_S2C_DigItemGrowResult{OK, SECOND_CRYSTAL, 2, 70, SAND_STACK});
    // Each answer spends one item of the named stack: 2, then 1, then 0.
    EXPECT_EQ(getCurrentItemCount(COARSE_SAND), 0) << "both items of the stack are spent";
    EXPECT_EQ(diggingState.crystal->value, 70);

    ASSERT_TRUE(pickUpCrystal());
    advance(REPLY_TIMEOUT + 1);
    // Both pick-ups are sent before the first answer, since that answer clears the crystal and a
    // pick-up without one is turned away.
    ASSERT_TRUE(pickUpCrystal());
    // The count is empty until the field has been asked for, so the test gives it a starting
    // value.
    diggingState.obtainCount = 1;
    s2c_dispatch_all.deliver(Packet_S2C_DigReceiveResult{OK, SECOND_CRYSTAL});
    // The second answer is a refusal, so only the first raises the count, from 1 to 2.
    s2c_dispatch_all.deliver(Packet_S2C_DigReceiveResult{DigResult::DIG_ERROR_NOT_EXIST_ITEM});
    EXPECT_EQ(diggingState.obtainCount, 2);
    EXPECT_FALSE(diggingState.crystal);
}

TEST_F(DiggingReplies, ARefusedQueryMeansNoCrystalButCountsThePickUps) {
    diggingState.crystal = DugCrystal{FIRST_CRYSTAL, 1, 10};
    // Even a refused query carries the number of pick-ups, which is booked although the crystal is
    // cleared.
    const Packet_S2C_DigQueryResult refused{.cResult = DigResult::DIG_ERROR_NOT_EXIST_ITEM, .iObtainCount = 2};
    s2c_dispatch_all.deliver(refused);
    EXPECT_TRUE(diggingState.crystal) << "a field that nobody asked for changes nothing";
    EXPECT_FALSE(diggingState.obtainCount);
    askDiggingField();
    s2c_dispatch_all.deliver(refused);
    EXPECT_FALSE(diggingState.crystal);
    EXPECT_EQ(diggingState.obtainCount, 2);
}

}  // namespace
}  // namespace ink::test
