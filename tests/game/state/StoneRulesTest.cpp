#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/state/ScrollStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_reel.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using StoneRules = StateTest;

constexpr int GREEN_SKILL = 600291, PURPLE_SKILL = 600867;
constexpr SubSkillResult DONE = SubSkillResult::Done, REFUSED = SubSkillResult::Refused;

template <typename Message>
void receive(const Message& message) {
    s2c_dispatch_all.deliver(message);
}

TEST_F(StoneRules, TheHeldListIsReplacedOnceItsLastChunkHasCome) {
    g_scrollInfo = {{5, 1}};
    const Packet_s2c_SubSkillScrollInfo whole{{{702, 5}, {1, 7}, {301, 70000}}};
    const std::vector<ProtocolPacket> chunks = packetsOf(whole, 7);
    ASSERT_GT(chunks.size(), 1U);
    for (std::size_t chunk = 0; chunk + 1 < chunks.size(); ++chunk) s2c_dispatch_all.dispatch(chunks[chunk]);
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(5, 1)));
    s2c_dispatch_all.dispatch(chunks.back());
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(702, 5), FieldsAre(1, 7), FieldsAre(301, 70000)));

    receive(Packet_s2c_SubSkillScrollInfo{});
    EXPECT_THAT(g_scrollInfo, IsEmpty());
}

TEST_F(StoneRules, ASlotQueryAppendsARowOnlyWhenDone) {
    receive(Packet_s2c_SubSkillQuery{REFUSED, LEAD, GREEN_SKILL, {{1, 605}}});
    receive(Packet_s2c_SubSkillQuery{DONE, LEAD, GREEN_SKILL, {{1, 605}, {2, 703}}});
    receive(Packet_s2c_SubSkillQuery{DONE, LEAD, PURPLE_SKILL, {}});
    ASSERT_EQ(subSkillInfo.size(), 2U);
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 605), FieldsAre(2, 703)));
    EXPECT_THAT(subSkillInfo[1].sub_info, IsEmpty());
    EXPECT_EQ(slottedScrolls(LEAD, GREEN_SKILL), (List<int>{605, 703, 0}));
}

// The replies name nothing: each books the request that it answers, whatever the screen shows by then.
TEST_F(StoneRules, SlotRepliesBookTheirOwnRequests) {
    subSkillInfo = {{LEAD, GREEN_SKILL, {{1, 605}}}, {LEAD, PURPLE_SKILL, {}}};
    g_scrollInfo = {{702, 1}, {1, 2}};

    ASSERT_TRUE(requestScrollEquip({LEAD, GREEN_SKILL, 702, 2}));
    EXPECT_FALSE(requestScrollEquip({LEAD, PURPLE_SKILL, 1, 1}));
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 605), FieldsAre(2, 702)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 2)));

    // Unasked, or refused: nothing changes.
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    ASSERT_TRUE(requestScrollUnequip({LEAD, GREEN_SKILL, 1, 605}));
    receive(Packet_s2c_SubSkillScrollUnequip{REFUSED});
    EXPECT_EQ(subSkillInfo[0].sub_info.size(), 2U);

    // Taking out the first leaves the second, whose chain is then broken.
    ASSERT_TRUE(requestScrollUnequip({LEAD, GREEN_SKILL, 1, 605}));
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(2, 702)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 2), FieldsAre(605, 1)));
}

TEST_F(StoneRules, SalesMergesAndPurchasesBookWhatWasSent) {
    g_scrollInfo = {{602, 5}, {1, 7}};
    g_scrollScore = 100;

    // Two sales wait at once; each reply books its own.
    requestScrollSale(602, 5);
    requestScrollSale(1, 3);
    receive(Packet_s2c_SubSkillScrollSell{DONE, 700});
    receive(Packet_s2c_SubSkillScrollSell{REFUSED, 9999});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 7)));
    EXPECT_EQ(g_scrollScore, 700);

    requestScrollMerge(1, 3, 2);
    requestScrollMerge(1, 1, 2);
    receive(Packet_s2c_SubSkillScrollLevelup{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 1), FieldsAre(2, 3)));
    receive(Packet_s2c_SubSkillScrollLevelup{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(2, 4)));

    ASSERT_TRUE(requestScrollExchange(102, 3));
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(2, 4), FieldsAre(102, 3)));
    EXPECT_EQ(g_scrollScore, 700 - 3 * 40);
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_EQ(g_scrollScore, 580);

    // A sale's total stands even when no sale of this session waits for it; the stones stay.
    receive(Packet_s2c_SubSkillScrollSell{DONE, 640});
    EXPECT_EQ(g_scrollScore, 640);
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(2, 4), FieldsAre(102, 3)));
    receive(Packet_s2c_SubSkillScrollSell{REFUSED, 9999});
    EXPECT_EQ(g_scrollScore, 640);
}

// The score comes unsigned, and a rich player's lies beyond an int: it is kept whole, and purchases count down from it.
TEST_F(StoneRules, TheScoreIsKeptWholeAboveTheRangeOfAnInt) {
    receive(Packet_s2c_SubSkillScrollScoreInfo{3'000'000'000U});
    EXPECT_EQ(g_scrollScore, 3'000'000'000);
    ASSERT_TRUE(requestScrollExchange(102, 3));
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_EQ(g_scrollScore, 3'000'000'000 - 3 * 40);
    requestScrollSale(102, 3);
    receive(Packet_s2c_SubSkillScrollSell{DONE, 4'294'967'295U});
    EXPECT_EQ(g_scrollScore, 4'294'967'295);
}

// The busy indicator gives up after its time-out and the player buys again; the late answer to the first purchase
// books its own stones and price, and the answer to the second books the second.
TEST_F(StoneRules, APurchaseSentAgainAfterItsTimeOutBooksEachAnswerByItsOwn) {
    g_scrollScore = 1000;
    ASSERT_TRUE(requestScrollExchange(102, 3));
    EXPECT_FALSE(requestScrollExchange(1, 1)) << "not while the first waits";
    advance(SCROLL_EXCHANGE_TIMEOUT + 1);
    ASSERT_TRUE(requestScrollExchange(1, 1));
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(102, 3)));
    EXPECT_EQ(g_scrollScore, 1000 - 3 * 40);
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(102, 3), FieldsAre(1, 1)));
    EXPECT_EQ(g_scrollScore, 1000 - 3 * 40 - 20);
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_EQ(g_scrollScore, 860) << "an answer none asked for books nothing";
}

// A purchase answered while the busy indicator covers the popup says so; one answered after the indicator gave up is
// booked all the same, but its tip is the popup's own and says nothing with the popup gone.
TEST_F(StoneRules, APurchaseTipsOnlyWhileItIsWaitedFor) {
    g_scrollScore = 1000;
    ASSERT_TRUE(requestScrollExchange(1, 1));
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    ASSERT_TRUE(requestScrollExchange(1, 2));
    advance(SCROLL_EXCHANGE_TIMEOUT + 1);
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_FALSE(tipped("recurite.exchange.success"));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 3)));
    EXPECT_EQ(g_scrollScore, 1000 - 3 * 20);
}

// A slot request sent again after the last one's time-out is answered after it: each answer books the slot and the
// scroll of its own request, and an answer to none books nothing.
TEST_F(StoneRules, SlotRequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    subSkillInfo = {{LEAD, GREEN_SKILL, {{1, 605}}}, {LEAD, PURPLE_SKILL, {}}};
    g_scrollInfo = {{702, 1}, {1, 2}};
    ASSERT_TRUE(requestScrollEquip({LEAD, GREEN_SKILL, 702, 2}));
    advance(SCROLL_SLOT_TIMEOUT + 1);
    ASSERT_TRUE(requestScrollEquip({LEAD, PURPLE_SKILL, 1, 1}));
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 605), FieldsAre(2, 702)));
    EXPECT_THAT(subSkillInfo[1].sub_info, ElementsAre(FieldsAre(1, 1)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 1)));

    ASSERT_TRUE(requestScrollUnequip({LEAD, GREEN_SKILL, 1, 605}));
    advance(SCROLL_SLOT_TIMEOUT + 1);
    ASSERT_TRUE(requestScrollUnequip({LEAD, PURPLE_SKILL, 1, 1}));
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(2, 702)));
    EXPECT_THAT(subSkillInfo[1].sub_info, IsEmpty());
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 2), FieldsAre(605, 1)));
}

// The busy indicator of a stone put in or taken out gives up after its time-out, and the player tries another; the
// late answer to the first books the first, the answer to the second the second, and a third answer books nothing.
TEST_F(StoneRules, SlotRequestsSentAgainAfterTheirTimeOutBookEachAnswerByItsOwn) {
    subSkillInfo = {{LEAD, GREEN_SKILL, {{1, 605}, {2, 703}}}, {LEAD, PURPLE_SKILL, {}}};
    g_scrollInfo = {{1, 2}, {801, 1}};

    ASSERT_TRUE(requestScrollEquip({LEAD, PURPLE_SKILL, 801, 1}));
    advance(SCROLL_SLOT_TIMEOUT + 1);
    ASSERT_TRUE(requestScrollEquip({LEAD, GREEN_SKILL, 1, 3}));
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    EXPECT_THAT(subSkillInfo[1].sub_info, ElementsAre(FieldsAre(1, 801)));
    EXPECT_EQ(subSkillInfo[0].sub_info.size(), 2U);
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 605), FieldsAre(2, 703), FieldsAre(3, 1)));
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 1)));

    ASSERT_TRUE(requestScrollUnequip({LEAD, GREEN_SKILL, 2, 703}));
    advance(SCROLL_SLOT_TIMEOUT + 1);
    ASSERT_TRUE(requestScrollUnequip({LEAD, PURPLE_SKILL, 1, 801}));
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 605), FieldsAre(3, 1)));
    EXPECT_THAT(subSkillInfo[1].sub_info, ElementsAre(FieldsAre(1, 801)));
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    EXPECT_THAT(subSkillInfo[1].sub_info, IsEmpty());
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 605), FieldsAre(3, 1)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(1, 1), FieldsAre(703, 1), FieldsAre(801, 1)));
}

class StoneUpgrade : public StoneRules {
protected:
    void SetUp() override {
        StoneRules::SetUp();
        subSkillInfo = {{LEAD, GREEN_SKILL, {{1, 605}, {2, 703}}}};
        g_scrollInfo = {{601, 3}};
        g_scrollScore = 500;
        scrollUpgradeEnded.connect(listener, [this](bool done) { ended.push_back(done); });
        ASSERT_TRUE(requestScrollUpgrade(LEAD, GREEN_SKILL, 1));
        EXPECT_TRUE(isUpgradingScroll());
    }

    std::vector<bool> ended;
};

TEST_F(StoneUpgrade, AllFourStepsLeaveTheNextLevelInTheSlot) {
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    receive(Packet_s2c_SubSkillScrollSell{DONE, 600});
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_TRUE(ended.empty());
    receive(Packet_s2c_SubSkillScrollEquip{DONE});

    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 606), FieldsAre(2, 703)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(601, 3)));
    EXPECT_EQ(g_scrollScore, 600 - g_reel->items.at(606).exchange);
    EXPECT_THAT(ended, ElementsAre(true));
    EXPECT_FALSE(isUpgradingScroll());
}

// A refused step ends the upgrade at once, and what the server did before it stays booked.
TEST_F(StoneUpgrade, ARefusedStepEndsItWithTheEarlierStepsBooked) {
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    receive(Packet_s2c_SubSkillScrollSell{DONE, 600});
    receive(Packet_s2c_SubSkillScrollExchange{REFUSED});
    EXPECT_THAT(ended, ElementsAre(false));
    EXPECT_FALSE(isUpgradingScroll());
    receive(Packet_s2c_SubSkillScrollEquip{REFUSED});

    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(2, 703)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(601, 3)));
    EXPECT_EQ(g_scrollScore, 600);

    // A later purchase is a purchase again.
    ASSERT_TRUE(requestScrollExchange(601, 1));
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(601, 4)));
}

// A raise of the same slot sent again after the first one's time-out: the four answers to the first book its steps
// and leave the second one running, which only its own answers end.
TEST_F(StoneUpgrade, RaisedAgainAfterItsTimeOutEachRaiseEndsByItsOwnAnswers) {
    advance(SCROLL_SLOT_TIMEOUT + 1);
    ASSERT_TRUE(requestScrollUpgrade(LEAD, GREEN_SKILL, 1));
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    receive(Packet_s2c_SubSkillScrollSell{DONE, 600});
    receive(Packet_s2c_SubSkillScrollExchange{DONE});
    receive(Packet_s2c_SubSkillScrollEquip{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(1, 606), FieldsAre(2, 703)));
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(isUpgradingScroll());

    // The server takes out the raised scroll, and has no second one of the old level to sell.
    receive(Packet_s2c_SubSkillScrollUnequip{DONE});
    receive(Packet_s2c_SubSkillScrollSell{REFUSED, 0});
    EXPECT_THAT(ended, ElementsAre(false));
    receive(Packet_s2c_SubSkillScrollExchange{REFUSED});
    receive(Packet_s2c_SubSkillScrollEquip{REFUSED});
    EXPECT_THAT(ended, ElementsAre(false));
    EXPECT_THAT(subSkillInfo[0].sub_info, ElementsAre(FieldsAre(2, 703)));
    EXPECT_THAT(g_scrollInfo, ElementsAre(FieldsAre(601, 3), FieldsAre(606, 1)));
}

TEST_F(StoneUpgrade, TheTimeOutEndsIt) {
    advance(SCROLL_SLOT_TIMEOUT + 1);
    EXPECT_FALSE(isUpgradingScroll());
    EXPECT_TRUE(requestScrollEquip({LEAD, GREEN_SKILL, 601, 1}));
}

TEST_F(StoneRules, AReplaceSwapsOnlyWhenBothSkillsHaveRows) {
    subSkillInfo = {{LEAD, GREEN_SKILL, {{1, 605}}}, {LEAD, PURPLE_SKILL, {}}};
    skillRequests.replaces = {{LEAD, PURPLE_SKILL, GREEN_SKILL}, {LEAD, PURPLE_SKILL, 600106}};
    receive(Packet_s2c_SubSkillScrollReplace{DONE});
    EXPECT_THAT(subSkillInfo[0].sub_info, IsEmpty());
    EXPECT_THAT(subSkillInfo[1].sub_info, ElementsAre(FieldsAre(1, 605)));
    receive(Packet_s2c_SubSkillScrollReplace{DONE});
    EXPECT_THAT(subSkillInfo[1].sub_info, ElementsAre(FieldsAre(1, 605)));
    EXPECT_THAT(skillRequests.replaces, IsEmpty());
}

}  // namespace
}  // namespace ink::test
