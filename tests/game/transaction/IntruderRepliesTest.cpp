#include <memory>

#include <gmock/gmock.h>

#include "game/protocol/Chunks.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/state/ChatBus.h"
#include "game/state/IntruderStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using IntruderReplies = StateTest;

// scene 1, level 3, step 1, 600 s, defence 900, beacon lit by another, 2 revivals; one rank row "ab" 1200 at 1;
// no players; one intruder: id 7, type 2, at (2100, 500) going to (1950, 500), 100 %, walking.
const std::string FIELD =
    "01 0300 01 58020000 84030000 01 00 02  01 0200 6162 b0040000 01000000  0000  0100 "
    "07000000 02 3408 f401 9e07 f401 64 01";

ProtocolPacket chunk(MessageType type, bool last, int offset, const std::string& data) {
    ProtocolPacket packet(type, "");
    writeRecord(packet, PacketSegmentHeader{.is_end = static_cast<std::int8_t>(last ? 1 : 0),
                                            .offset = offset,
                                            .data_len = static_cast<std::int16_t>(data.size())});
    return ProtocolPacket(type, packet.buffer() + data);
}

TEST(IntruderLayouts, TheJoinResultCarriesTheMapOnlyWhenJoinedOrCoolingDown) {
    const auto joined = fromBytes<Packet_S2C_IntruderJoinResult>("00 " + FIELD);
    ASSERT_TRUE(joined.field);
    EXPECT_EQ(joined.field->difficulty_lvl, 3);
    EXPECT_EQ(joined.field->count_down, 600);
    EXPECT_EQ(joined.field->defense_val, 900);
    EXPECT_EQ(joined.field->revival_count, 2);
    ASSERT_EQ(joined.field->rank.size(), 1u);
    EXPECT_EQ(joined.field->rank[0].name, "ab");
    EXPECT_EQ(joined.field->rank[0].hurt_val, 1200);
    ASSERT_EQ(joined.field->npc.size(), 1u);
    EXPECT_EQ(joined.field->npc[0].npc_type, 2);
    EXPECT_EQ(joined.field->npc[0].x, 2100);
    EXPECT_EQ(joined.field->npc[0].dst_x, 1950);
    EXPECT_EQ(joined.field->npc[0].state, 1);

    // Too soon: the seconds to wait, then a whole map that is not used; or nothing after them.
    const auto early = fromBytes<Packet_S2C_IntruderJoinResult>("04 1e00 " + FIELD);
    EXPECT_EQ(early.join_cd, 30);
    EXPECT_TRUE(early.field);
    EXPECT_FALSE(fromBytes<Packet_S2C_IntruderJoinResult>("04 1e00").field);

    for (const char* refusal : {"01", "05", "06"}) {
        const auto refused = fromBytes<Packet_S2C_IntruderJoinResult>(refusal);
        EXPECT_FALSE(refused.field) << refusal;
    }
}

TEST(IntruderLayouts, NoticesHoldTheirWidths) {
    // Short ids, then an Int defence.
    const auto escape = fromBytes<Packet_S2C_IntruderNpcEscapeNtf>("02 0700 0900 58020000");
    EXPECT_EQ(escape.npc_ids, (std::vector<std::int16_t>{7, 9}));
    EXPECT_EQ(escape.defense_val, 600);

    const auto bought = fromBytes<Packet_S2C_IntruderBuyBeaconResult>("00 64000000 2c010000");
    EXPECT_EQ(bought.gold, 100);
    EXPECT_EQ(bought.prestige, 300);
    EXPECT_EQ(fromBytes<Packet_S2C_IntruderBuyBeaconResult>("03").result, IntruderBeaconResult{3});

    // Two rewards; the first has one item with one attribute, the second none.
    const auto rewards = fromBytes<Packet_S2C_IntruderRewardNtf>(
        "02  10270000 64000000 01 f1190600 02 0100 0100 0300 000000000000f03f  0a000000 05000000 00");
    ASSERT_EQ(rewards.rewards.size(), 2u);
    EXPECT_EQ(rewards.rewards[0].money, 10000);
    ASSERT_EQ(rewards.rewards[0].items.size(), 1u);
    EXPECT_EQ(rewards.rewards[0].items[0].id, 399857);
    ASSERT_EQ(rewards.rewards[0].items[0].attach_attr.size(), 1u);
    EXPECT_EQ(rewards.rewards[0].items[0].attach_attr[0].val, 1.0);
    EXPECT_EQ(rewards.rewards[1].exp, 5);
    EXPECT_TRUE(fromBytes<Packet_S2C_IntruderRewardNtf>("00").rewards.empty());

    const auto beacon = fromBytes<Packet_S2C_IntruderBuyBeaconNtf>("1e00 0200 5775 03000000");
    EXPECT_EQ(beacon.if_lvl, 30);
    EXPECT_EQ(beacon.name, "Wu");
    EXPECT_EQ(beacon.innerForceRound, 3);
    // A length above the 30 bytes of a name reads those 30 and goes on: the beacon is still told.
    const auto longer = fromBytes<Packet_S2C_IntruderBuyBeaconNtf>("1e00 2800 " + repeated("61", 30) + " 03000000");
    EXPECT_EQ(longer.name, std::string(30, 'a'));
    EXPECT_EQ(longer.innerForceRound, 3);
}

TEST_F(IntruderReplies, AJoinResultInThreeChunksIsBookedAtTheLastAndKeepsThePhase) {
    int changes = 0;
    intruderChanged.connect(listener, [&] { changes += 1; });
    s2c_dispatch_all.deliver(Packet_S2C_IntruderQueryResult{.result = 0, .step = INTRUDER_READY});
    changes = 0;

    const std::string body = bytesOf("00 " + FIELD);
    s2c_dispatch_all.dispatch(chunk(S2C_INTRUDER_JOIN_RESULT, false, 0, body.substr(0, 9)));
    s2c_dispatch_all.dispatch(chunk(S2C_INTRUDER_JOIN_RESULT, false, 9, body.substr(9, 12)));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(g_IntruderInfo->defense_val, 0);
    s2c_dispatch_all.dispatch(chunk(S2C_INTRUDER_JOIN_RESULT, true, 21, body.substr(21)));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g_IntruderInfo->defense_val, 900);
    EXPECT_EQ(g_IntruderInfo->count_down.left(), 600);
    EXPECT_TRUE(g_IntruderInfo->beacon_status);
    EXPECT_FALSE(g_IntruderInfo->is_self_fire_beacon);
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_READY) << "the phase comes from the phase notices";
}

// A join sent again after the last one's time-out: the server answers both, in order, and each answer is told as the
// answer to its own join, so the late refusal of the first does not keep the second from opening the map.
TEST_F(IntruderReplies, AJoinSentAgainAfterItsTimeOutHasBothAnswersTold) {
    std::vector<std::pair<IntruderJoinResult, bool>> joins;
    intruderJoinAnswered.connect(listener,
                                 [&](IntruderJoinResult result, bool field) { joins.emplace_back(result, field); });
    ASSERT_TRUE(g_intruderJoin.begin(true));
    EXPECT_FALSE(g_intruderJoin.begin(true)) << "one join waits at a time";
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(g_intruderJoin.begin(true));
    s2c_dispatch_all.deliver(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::MapFull});
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::Joined, .field = IntruderField{}});
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::Joined, .field = IntruderField{}});
    EXPECT_EQ(joins, (std::vector<std::pair<IntruderJoinResult, bool>>{{IntruderJoinResult::MapFull, false},
                                                                       {IntruderJoinResult::Joined, true}}))
        << "an answer to no join opens nothing";
}

TEST_F(IntruderReplies, PhaseNoticesDriveTheRecordAndTheDot) {
    // The query alone follows the function's opening; the ready notice lights the dot whatever it says.
    s2c_dispatch_all.deliver(Packet_S2C_IntruderQueryResult{.result = 0, .step = INTRUDER_READY});
    EXPECT_FALSE(isButtonMarked(BTN_INTRUDER));
    s2c_dispatch_all.deliver(Packet_S2C_IntruderReadyNtf{{120}});
    EXPECT_TRUE(isButtonMarked(BTN_INTRUDER));
    EXPECT_EQ(g_IntruderInfo->count_down.left(), 120);
    // The event's chat lines are markup from the start, in the text's own colour and not the system channel's.
    const ChatMessage& ready = g_chatMsg.back();
    EXPECT_EQ(ready.channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_EQ(ready.sender_type, ChatSender::System);
    EXPECT_EQ(ready.message, commonText("intruder.fight.ready"));
    for (const ChatMessagePart& part : ready.msg) EXPECT_TRUE(part.color.empty()) << part.text;

    // Notices before any query start a record of their own.
    g_IntruderInfo.reset();
    s2c_dispatch_all.deliver(Packet_S2C_IntruderStartNtf{{600}});
    ASSERT_TRUE(g_IntruderInfo);
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_RUNNING);
    EXPECT_TRUE(std::ranges::find(raisedTips, commonText("intruder.fight.start")) != raisedTips.end());

    struct Ending {
        IntruderDefence result;
        const char* line;
    };
    for (const Ending ending :
         {Ending{IntruderDefence::Held, "INTRUDER_1"}, Ending{IntruderDefence::Failed, "intruder.fight.failed"},
          Ending{IntruderDefence{2}, "intruder.fight.failed"}}) {
        s2c_dispatch_all.deliver(Packet_S2C_IntruderStartNtf{{600}});
        s2c_dispatch_all.deliver(Packet_S2C_IntruderEndNtf{.result = ending.result, .defense_val = 400});
        EXPECT_EQ(g_IntruderInfo->state, INTRUDER_ENDED);
        EXPECT_EQ(g_IntruderInfo->defense_val, 400);
        EXPECT_GT(g_IntruderInfo->count_down.left(), 0) << "the running phase's countdown stays";
        EXPECT_FALSE(isButtonMarked(BTN_INTRUDER));
        EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText(ending.line)));
    }
}

// The map's players, their damage and ranking and the price of a paid revival are booked whether or not the map is
// open, a fight only between a player on the map and an intruder that it has shown; the map is told each notice.
TEST_F(IntruderReplies, TheMapsNoticesAreBookedWithoutTheMap) {
    std::vector<IntruderFieldNews> told;
    intruderFieldChanged.connect(listener, [&](IntruderFieldNews news) { told.push_back(news); });
    s2c_dispatch_all.deliver(Packet_S2C_IntruderQueryResult{.result = 0, .step = INTRUDER_RUNNING});
    s2c_dispatch_all.deliver(Packet_S2C_IntruderJoinNtf{{.role_id = 5, .name = "ab"}});
    s2c_dispatch_all.deliver(Packet_S2C_IntruderJoinNtf{{.role_id = 5, .name = "cd"}});
    ASSERT_EQ(g_IntruderInfo->player.size(), 1u) << "one record a player";
    EXPECT_EQ(g_IntruderInfo->player[0].name, "cd");
    s2c_dispatch_all.deliver(Packet_S2C_IntruderNpcMove{{IntruderNpcInfo{.npc_id = 7}}});
    // A fight with an intruder that the map never showed is not booked, nor one of a player who has left it.
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderFightNtf{{.role_id = 5, .role_hp = 40, .hurt_val = 200, .rank = 1, .npc_id = 8}});
    EXPECT_EQ(g_IntruderInfo->player[0].hurt_val, 0);
    EXPECT_TRUE(g_IntruderInfo->rank.empty());
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderFightNtf{{.role_id = 5, .role_hp = 40, .hurt_val = 300, .rank = 1, .npc_id = 7}});
    EXPECT_EQ(g_IntruderInfo->player[0].hurt_val, 300);
    ASSERT_FALSE(g_IntruderInfo->rank.empty());
    EXPECT_EQ(g_IntruderInfo->rank[0].name, "cd");
    s2c_dispatch_all.deliver(Packet_S2C_IntruderExitNtf{5});
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderFightNtf{{.role_id = 5, .role_hp = 40, .hurt_val = 400, .rank = 1, .npc_id = 7}});
    EXPECT_EQ(g_IntruderInfo->player[0].hurt_val, 300);
    EXPECT_EQ(g_IntruderInfo->rank[0].hurt_val, 300);

    g_leadHero.golds = 100;
    s2c_dispatch_all.deliver(Packet_S2C_IntruderRoleRevivalNtf{{5}});
    EXPECT_EQ(g_leadHero.golds, 100) << "nothing was paid for";
    reviveIntruderForGold();
    s2c_dispatch_all.deliver(Packet_S2C_IntruderRoleRevivalNtf{{5}});
    s2c_dispatch_all.deliver(Packet_S2C_IntruderRoleRevivalNtf{{5}});
    EXPECT_EQ(g_leadHero.golds, 100 - g_goldconfig.at(INTRUDER_REVIVAL_PRICE));
    EXPECT_FALSE(g_isGoldFh);
    using enum IntruderFieldNews;
    EXPECT_EQ(told, (std::vector<IntruderFieldNews>{Joined, Joined, Moved, Fought, Fought, Left, Fought, Revived,
                                                    Revived, Revived}));
}

TEST_F(IntruderReplies, ALoginKeepsTheEventUntilItsQueryIsAnswered) {
    s2c_dispatch_all.deliver(Packet_S2C_IntruderStartNtf{{600}});
    g_IntruderInfo->defense_val = 700;
    initAllShareData();
    initAllUserData();
    ASSERT_TRUE(g_IntruderInfo) << "a relogin keeps the event under way";
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_RUNNING);
    EXPECT_EQ(g_IntruderInfo->defense_val, 700);
    EXPECT_EQ(g_IntruderInfo->count_down.left(), 600);

    s2c_dispatch_all.deliver(Packet_S2C_IntruderQueryResult{.result = 0, .step = INTRUDER_ENDED});
    EXPECT_EQ(g_IntruderInfo->state, INTRUDER_ENDED);
    EXPECT_EQ(g_IntruderInfo->defense_val, 0) << "the query replaces the record whole";
}

TEST_F(IntruderReplies, TheBeaconsBuyerIsNamedAsPlainTextAndAPurchaseBooksTheTotals) {
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconNtf{.if_lvl = 3, .name = "<b>Yan</b>"});
    ASSERT_TRUE(g_IntruderInfo);
    EXPECT_TRUE(g_IntruderInfo->beacon_status);
    EXPECT_FALSE(g_IntruderInfo->is_self_fire_beacon);
    EXPECT_THAT(g_chatMsg.back().message, testing::Not(testing::HasSubstr("<b>Yan")));

    g_leadHero.golds = 500;
    g_leadHero.prestige = 100;
    auto map = std::make_unique<Owner>();
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(*map)));
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult{2}});
    EXPECT_EQ(raisedTips.back(), commonText("common.label.notEnoughGold"));
    EXPECT_EQ(g_leadHero.golds, 500);
    EXPECT_FALSE(g_IntruderInfo->is_self_fire_beacon);

    // A refusal after the player left the map that asked is told nowhere; an answer to no purchase books nothing.
    raisedTips.clear();
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(*map)));
    map.reset();
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult{2}});
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult::Bought, .gold = 300, .prestige = 150});
    EXPECT_TRUE(raisedTips.empty());
    EXPECT_EQ(g_leadHero.golds, 500);
    EXPECT_FALSE(g_IntruderInfo->is_self_fire_beacon);

    map = std::make_unique<Owner>();
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(*map)));
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult::Bought, .gold = 300, .prestige = 150});
    EXPECT_EQ(g_leadHero.golds, 300);
    EXPECT_EQ(g_leadHero.prestige, 150);
    EXPECT_EQ(raisedTips.back(), commonText("intruder.fight.fireSuccess", 50));
    EXPECT_TRUE(g_IntruderInfo->is_self_fire_beacon);

    // A purchase answered once the player gave up waiting on the map is booked without a word over it, and told once
    // that map has closed; so is a refusal.
    raisedTips.clear();
    Node& stayed = runningScene().add<Node>();
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(stayed)));
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult::Bought, .gold = 250, .prestige = 160});
    EXPECT_EQ(g_leadHero.golds, 250);
    EXPECT_EQ(g_leadHero.prestige, 160);
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(stayed)));
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult{2}});
    EXPECT_TRUE(raisedTips.empty());
    Node& left = runningScene().add<Node>();
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(left)));
    Clock::advance(REPLY_TIMEOUT + 1);
    left.removeFromParent();
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult{2}});
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("intruder.fight.fireIsFired")))
        << "refused, the map closed";
    raisedTips.clear();
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(stayed)));
    Clock::advance(REPLY_TIMEOUT + 1);
    stayed.removeFromParent();
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult::Bought, .gold = 200, .prestige = 170});
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("intruder.fight.fireSuccess", 10))) << "the map closed";
    raisedTips.clear();

    // A total at the end of the range is a loss, not a wrapped-round gain of two thousand million.
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(*map)));
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{
        .result = IntruderBeaconResult::Bought, .gold = 300, .prestige = std::numeric_limits<std::int32_t>::min()});
    EXPECT_EQ(raisedTips.back(), commonText("intruder.fight.fireSuccess", std::numeric_limits<int>::min()));

    // A purchase asked again before the first one's answer came is refused once that one lit the beacon: the purse is
    // not to blame.
    ASSERT_TRUE(intruderBeaconPurchases.begin(Asker(*map)));
    s2c_dispatch_all.deliver(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult{1}});
    EXPECT_EQ(raisedTips.back(), commonText("intruder.fight.fireIsFired"));
    EXPECT_EQ(g_leadHero.golds, 300);
}

TEST_F(IntruderReplies, OnlyTheFirstPendingRewardIsOfferedAndAnyClaimResultClearsIt) {
    Packet_S2C_IntruderRewardNtf three;
    for (int money : {100, 200, 300})
        three.rewards.push_back({.money = money, .exp = 5, .items = {{.id = 7, .count = 2}}});
    s2c_dispatch_all.deliver(three);
    ASSERT_TRUE(g_intruder_reward);
    EXPECT_EQ(g_intruder_reward->money, 100);
    ASSERT_EQ(g_intruder_reward->item.size(), 1u);
    EXPECT_EQ(g_intruder_reward->item[0].count, 2);
    EXPECT_TRUE(isButtonMarked(BTN_INTRUDERREWARD));

    // An answer to no claim grants nothing.
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderRewardRecvResult{.result = IntruderClaimResult::Received, .money = 900});
    EXPECT_TRUE(g_intruder_reward);
    EXPECT_TRUE(isButtonMarked(BTN_INTRUDERREWARD));
    EXPECT_EQ(g_leadHero.money, 0);

    Owner popup;
    ASSERT_TRUE(intruderRewardClaims.begin(Asker(popup)));
    s2c_dispatch_all.deliver(Packet_S2C_IntruderRewardRecvResult{.result = IntruderClaimResult{1}});
    EXPECT_FALSE(g_intruder_reward);
    EXPECT_FALSE(isButtonMarked(BTN_INTRUDERREWARD));
    EXPECT_EQ(g_leadHero.money, 0) << "a refusal books nothing";

    s2c_dispatch_all.deliver(three);
    ASSERT_TRUE(intruderRewardClaims.begin(Asker(popup)));
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderRewardRecvResult{.result = IntruderClaimResult::Received, .money = 900});
    EXPECT_EQ(g_leadHero.money, 900);
    EXPECT_FALSE(g_intruder_reward);
    EXPECT_EQ(raisedTips.size(), 1u) << "the gain is told";

    // Answered after the wait gave up, the new total is booked untold over the popup still open, and told once it has
    // closed.
    Node& stillOpen = runningScene().add<Node>();
    s2c_dispatch_all.deliver(three);
    ASSERT_TRUE(intruderRewardClaims.begin(Asker(stillOpen)));
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderRewardRecvResult{.result = IntruderClaimResult::Received, .money = 1000});
    EXPECT_EQ(g_leadHero.money, 1000);
    EXPECT_FALSE(g_intruder_reward);
    EXPECT_EQ(raisedTips.size(), 1u);
    s2c_dispatch_all.deliver(three);
    ASSERT_TRUE(intruderRewardClaims.begin(Asker(stillOpen)));
    Clock::advance(REPLY_TIMEOUT + 1);
    stillOpen.removeFromParent();
    s2c_dispatch_all.deliver(
        Packet_S2C_IntruderRewardRecvResult{.result = IntruderClaimResult::Received, .money = 1100});
    EXPECT_EQ(g_leadHero.money, 1100);
    EXPECT_EQ(raisedTips.size(), 2u) << "the popup closed";

    s2c_dispatch_all.deliver(Packet_S2C_IntruderRewardNtf{});
    EXPECT_FALSE(g_intruder_reward);
}

}  // namespace
}  // namespace ink::test
