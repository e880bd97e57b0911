#include <gtest/gtest.h>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_crossbridge.h"
#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "platform/net/Wire.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// role id 7, hero 100001, at (10, 11) bound for (12, 13), life 100, down 3 s, life back in 30 s
const std::string PLAYER = "0700000000000000 a1860100 0a00 0b00 0c00 0d00 64 0300 1e00";

TEST(MapEventLayouts, AJoinListsItsPlayersOnlyWhenLetIn) {
    const auto joined = fromBytes<Packet_S2C_EscapeKillJoinResult>("00 0200 3c000000 0200 " + PLAYER + PLAYER);
    EXPECT_EQ(joined.scene_id, 2);
    EXPECT_EQ(joined.count_down, 60);
    ASSERT_EQ(joined.player.size(), 2u);
    EXPECT_EQ(joined.player[0].role_id, 7);
    EXPECT_EQ(joined.player[0].hero_id, 100001);
    EXPECT_EQ(joined.player[0].dst_y, 13);
    EXPECT_EQ(joined.player[0].recover_cd, 3);
    EXPECT_EQ(joined.player[0].reset_life_cd, 30);

    const auto full = fromBytes<Packet_S2C_EscapeKillJoinResult>("04");
    EXPECT_EQ(full.result, EscapeJoinResult::JOIN_FULL);
    EXPECT_TRUE(full.player.empty());
}

TEST(MapEventLayouts, AFightCarriesBothSidesOnlyWhenFought) {
    const auto refused = fromBytes<Packet_S2C_EscapeKillFightNtf>("05");
    EXPECT_EQ(refused.result, EscapeFightResult::FIGHT_INVAILED_DISTANCE);

    // attacker 1 "ab" at inner level 12 at (100, 400) with 95%, target 2 "c" at level 3 at (120, 410) with 0%,
    // the attacker won, report 9, rounds 4 and 5
    const auto fought = fromBytes<Packet_S2C_EscapeKillFightNtf>(
        "00 0100000000000000 0200 6162 0c00 6400 9001 5f "
        "0200000000000000 0100 63 0300 7800 9a01 00 "
        "02 0900000000000000 04000000 05000000");
    EXPECT_EQ(fought.atker.name, "ab");
    EXPECT_EQ(fought.atker.iflvl, 12);
    EXPECT_EQ(fought.atker.y, 400);
    EXPECT_EQ(fought.atker.life_percent, 95);
    EXPECT_EQ(fought.target.id, 2);
    EXPECT_EQ(fought.target.x, 120);
    EXPECT_EQ(fought.pk_result, EscapePkResult::AttackerWon);
    EXPECT_EQ(fought.report_id, 9);
    EXPECT_EQ(fought.targetInnerForceRound, 5);
}

TEST(MapEventLayouts, ARewardNamesTheKillerOnlyWhenThereIsOne) {
    // rank 3, 12000 money, two items, no killer
    const auto survived = fromBytes<Packet_S2C_EscapeKillRewardNtf>("0300 e02e0000 02 11270000 02 12270000 01 0000");
    EXPECT_EQ(survived.rank, 3);
    EXPECT_EQ(survived.money, 12000);
    ASSERT_EQ(survived.item.size(), 2u);
    EXPECT_EQ(survived.item[1].id, 10002);
    EXPECT_TRUE(survived.target_name.empty());

    const auto killed = fromBytes<Packet_S2C_EscapeKillRewardNtf>("0900 10270000 00 0200 6162 1400 02000000");
    EXPECT_EQ(killed.target_name, "ab");
    EXPECT_EQ(killed.if_lvl, 20);
    EXPECT_EQ(killed.innerForceRound, 2);

    // The server sends two items at most: a third is read and dropped, and the name after it is read in place.
    const auto crowded = fromBytes<Packet_S2C_EscapeKillRewardNtf>(
        "0300 e02e0000 03 11270000 02 12270000 01 13270000 01 0100 61 1400 02000000");
    ASSERT_EQ(crowded.item.size(), 2u);
    EXPECT_EQ(crowded.item[1].id, 10002);
    EXPECT_EQ(crowded.target_name, "a");
    EXPECT_EQ(crowded.innerForceRound, 2);
}

TEST(MapEventLayouts, LeaveAndStreakNames) {
    EXPECT_TRUE(fromBytes<Packet_S2C_EscapeKillLeaveNtf>("0700000000000000 0000").name.empty());
    EXPECT_EQ(fromBytes<Packet_S2C_EscapeKillLeaveNtf>("0700000000000000 0100 61").name, "a");

    // A name past 30 bytes is read whole and cut, so the fields after it stay in place.
    const std::string longName = "2000" + std::string(64, '6');
    const auto streak = fromBytes<Packet_S2C_EscapeKillCountNtf>("0600 0200 " + longName + "03000000");
    EXPECT_EQ(streak.kill_count, 6);
    EXPECT_EQ(streak.name.size(), 30u);
    EXPECT_EQ(streak.innerForceRound, 3);

    const auto blood = fromBytes<Packet_S2C_EscapeKillFirstBloodNtf>("0700000000000000 0100 61 88130000");
    EXPECT_EQ(blood.name, "a");
    EXPECT_EQ(blood.reward_money, 5000);
}

TEST(MapEventLayouts, ABridgeCrossingListsItsEventsInOrder) {
    const auto none = fromBytes<Packet_S2C_CrossBridgeResult>("00 0500");
    EXPECT_TRUE(none.events.empty());
    EXPECT_EQ(none.evil_sum, 5);

    // A count below zero counts no events: the evil value is still read right after it.
    const auto negative = fromBytes<Packet_S2C_CrossBridgeResult>("ff 0700");
    EXPECT_TRUE(negative.events.empty());
    EXPECT_EQ(negative.evil_sum, 7);

    const auto three = fromBytes<Packet_S2C_CrossBridgeResult>("03 02 0c 00 1900");
    EXPECT_EQ(three.events, (std::vector<std::int8_t>{2, 12, 0}));
    EXPECT_EQ(three.evil_sum, 25);

    // More events than a crossing tells of are all kept, and the evil value read after the last.
    const auto eleven = fromBytes<Packet_S2C_CrossBridgeResult>("0b" + repeated(" 01", 11) + " 0300");
    EXPECT_EQ(eleven.events.size(), 11U);
    EXPECT_EQ(eleven.evil_sum, 3);

    EXPECT_EQ(hexOf(Packet_C2S_CrossBridge{.cross_type = CrossBridgeKind::Money}), "01");
    EXPECT_EQ(hexOf(Packet_C2S_CrossBridge{.cross_type = CrossBridgeKind::Gold}), "00");

    EXPECT_EQ(Packet_C2S_CrossBridge::MESSAGE, 3844);
    EXPECT_EQ(C2S_CROSS_BRIDGE_SEGMENT_END, 3864);
    EXPECT_EQ(Packet_S2C_CrossBridgeResult::MESSAGE, 5892);
    EXPECT_EQ(S2C_CROSSBRIDGE_SEGMENT_END, 5912);
}

}  // namespace
}  // namespace ink::test
