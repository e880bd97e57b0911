#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/state/CrystalStore.h"
#include "game/state/ItemStore.h"
#include "game/state/SuitStoneStore.h"
#include "game/tables/xml_suitStone.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

using SuitStoneReplies = StateTest;

constexpr auto DONE = SuitStoneResult::Done;
constexpr auto REFUSED = static_cast<SuitStoneResult>(1);
constexpr std::int64_t SWORD = 11, HELMET = 12;
constexpr SuitStoneId GREEN{1, 0}, RED{2, 4};

class SuitStoneBooks : public SuitStoneReplies {
protected:
    void SetUp() override {
        SuitStoneReplies::SetUp();
        g_leadHero.money = 1'000'000;
        allEquipments = {{.id = SWORD, .hero_id = LEAD}, {.id = HELMET, .hero_id = LEAD, .stone_id = RED.wire()}};
        g_stones.stones = {{GREEN, 3}, {RED, 1}};
        g_crystal = {{1, 200}};
    }

    static std::int16_t stoneOf(std::int64_t item) { return findOwnedItem(item)->stone_id; }
    static double inlayPrice(SuitStoneId stone) { return g_suitStone->stones.at(stone.model).inlayCost.money; }
};

// Each reply answers the oldest request of its kind, with what that request sent: a second inlay sent before the
// first reply does not take the first one's place. Its tip shows over the tab that asked while the player waits there,
// and once the wait gave up only where that tab has closed.
TEST_F(SuitStoneBooks, InlaysAreBookedOldestFirstByWhatWasSent) {
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneInlayResult{DONE});
    EXPECT_EQ(stoneOf(SWORD), NO_STONE) << "nobody asked";

    removeSuitStone(HELMET, Asker(listener));
    inlaySuitStone(GREEN, SWORD, Asker(listener));
    inlaySuitStone(RED, HELMET, Asker(listener));
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneRemoveResult{DONE});
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneInlayResult{DONE});
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneInlayResult{REFUSED});

    EXPECT_EQ(stoneOf(SWORD), GREEN.wire());
    EXPECT_EQ(stoneOf(HELMET), NO_STONE);
    EXPECT_THAT(g_stones.stones, ElementsAre(FieldsAre(GREEN, 2), FieldsAre(RED, 2)));
    const double removal = g_suitStone->stones.at(RED.model).removeCost.money;
    EXPECT_DOUBLE_EQ(g_leadHero.money, 1'000'000 - removal - inlayPrice(GREEN));
    EXPECT_THAT(suitStoneRequests.inlays, IsEmpty());
    EXPECT_TRUE(tipped("IT_50"));
    EXPECT_TRUE(tipped("tip.inlay.success"));

    // Asked from a tab that went while the player still waited: booked all the same, and told nowhere.
    {
        Owner closedTab;
        resolveSuitStone(GREEN, Asker(closedTab), WaitingAsker(closedTab, 10));
    }
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneResolveResult{DONE});
    EXPECT_EQ(g_stones.held(GREEN), 1) << "booked all the same";
    EXPECT_FALSE(tipped("tip.stone.resolveSuccess"));
    // Once the wait gave up, the player has gone on from the tab; it has closed since, so the answer is told.
    {
        Owner closedTab;
        resolveSuitStone(RED, Asker(closedTab));
    }
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneResolveResult{DONE});
    EXPECT_TRUE(tipped("tip.stone.resolveSuccess"));
}

TEST_F(SuitStoneBooks, TheLastStoneOfAnIdTakesItsEntryAndComesBackAtTheEnd) {
    inlaySuitStone(RED, SWORD);
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneInlayResult{DONE});
    EXPECT_THAT(g_stones.stones, ElementsAre(FieldsAre(GREEN, 3)));
    removeSuitStone(SWORD);
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneRemoveResult{DONE});
    EXPECT_THAT(g_stones.stones, ElementsAre(FieldsAre(GREEN, 3), FieldsAre(RED, 1)));

    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneGetAllResult{});
    EXPECT_EQ(g_stones.count(), 0);
}

// An upgrade spends what its level cost when it was sent: a loose stone is swapped for the next level, an inlaid one
// changes on its equipment alone. Spending every crystal of a kind takes the kind away.
TEST_F(SuitStoneBooks, UpgradesSpendTheCostOfTheLevelThatWasSent) {
    const StoneUpgradeCost cost = *upgradeCost(GREEN);
    ASSERT_EQ(cost.count, 200) << "the fixture spends every crystal";
    upgradeSuitStone(GREEN, 0);
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneUpgradeResult{DONE});
    EXPECT_THAT(g_stones.stones, ElementsAre(FieldsAre(GREEN, 2), FieldsAre(RED, 1), FieldsAre(GREEN.nextLevel(), 1)));
    EXPECT_THAT(g_crystal, IsEmpty());
    EXPECT_DOUBLE_EQ(g_leadHero.money, 1'000'000 - cost.money);

    g_crystal = {{1, 5000}};
    upgradeSuitStone(RED, HELMET);
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneUpgradeResult{DONE});
    EXPECT_EQ(stoneOf(HELMET), RED.nextLevel().wire());
    EXPECT_EQ(g_stones.held(RED), 1);
    EXPECT_EQ(heldCrystals(1), 5000 - upgradeCost(RED)->count);
    EXPECT_FALSE(upgradeCost({1, SUIT_STONE_TOP_LEVEL})) << "the top level has none";
}

TEST_F(SuitStoneBooks, ResolvesDegradesAndAdvancesGiveCrystalsBack) {
    resolveSuitStone(RED);
    degradeSuitStone(GREEN);
    degradeSuitStone({3, 5});
    advanceSuitStone({12, 4});
    g_stones.stones.push_back({{12, 4}, 1});
    g_stones.stones.push_back({{12, 3}, 1});
    g_stones.stones.push_back({{3, 5}, 1});

    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneResolveResult{DONE});
    EXPECT_EQ(heldCrystals(1), 200 + resolveGain(RED)->count);
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneDegradeResult{REFUSED});
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneDegradeResult{DONE, {{1, 300}, {0, 5}}});
    // The advance gives up the stone that its reply names.
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneAdvanceResult{DONE, {12, 3}, 13, 100});

    EXPECT_THAT(g_stones.stones,
                ElementsAre(FieldsAre(GREEN, 3), FieldsAre(SuitStoneId{12, 4}, 1), FieldsAre(SuitStoneId{3, 0}, 1),
                            FieldsAre(SuitStoneId::unpacked(3328), 1)));
    EXPECT_THAT(g_crystal, ElementsAre(Pair(0, 5), Pair(1, 200 + resolveGain(RED)->count + 300 + 100)));
    EXPECT_THAT(raisedTips, testing::IsSupersetOf({commonText("estate.label.crystal") + " * 300", std::string(" * 5")}))
        << "a gain of kind 0 is not named";
}

// The list replaces the store whole; rows of one id come in as one entry, and rows of no stones not at all.
TEST_F(SuitStoneReplies, TheStoneListReplacesTheOldOneWithOneEntryPerId) {
    g_stones.stones = {{RED, 2}};
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneGetAllResult{{{GREEN, 2}, {{5, 1}, 0}, {GREEN, 1}, {{6, 0}, -3}}});
    EXPECT_THAT(g_stones.stones, ElementsAre(FieldsAre(GREEN, 3)));
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneGetAllResult{});
    EXPECT_THAT(g_stones.stones, IsEmpty());
}

TEST_F(SuitStoneReplies, TheCrystalListReplacesTheOldOne) {
    g_crystal = {{3, 9}};
    s2c_dispatch_all.deliver(Packet_S2C_SuitStoneQueryCrystalResult{{{0, 4}, {1, 7}}});
    EXPECT_THAT(g_crystal, ElementsAre(Pair(0, 4), Pair(1, 7)));
}

}  // namespace
}  // namespace ink::test
