#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

TEST(MapLayouts, ARoleTravelsInTwoOrders) {
    MapRoleInfo role{1, 2, 3, 4, 5, 6, 7, 8, "g", "n", 0, 9, 10, 11, 12, 13, {{14, 15}}, 16};
    const std::string names = "0700 08000000 01 67 0100 6e";
    const std::string tail = "0b000000 0c00 0d000000 01 0e00 0f00 10";
    EXPECT_EQ(hexOf(Packet_S2C_MapRoleLoginNtf{role, 0x21, 0x22}),
              hex("0100000000000000 02000000 03000000 04000000 05000000 06000000 2100 2200" + names +
                  "00000000 09000000 0a00" + tail));

    role.pet_suit_id = 0x30;
    EXPECT_EQ(hexOf(MapRolePosition{role, 0x21, 0x22, 0x23, 0x24, 0x25}),
              hex("0100000000000000 2100 2200 2300 2400 25000000 02000000 04000000 03000000 05000000 06000000" + names +
                  "30000000" + tail));
}

// Each name of a page of nearby players fills a field of thirty bytes whatever its length, and the walk requests end
// in an index that no caller gives.
TEST(MapLayouts, ANearbyNameFillsItsFieldAndAWalkEndsInAZeroIndex) {
    const std::string first = "0100000000000000 03000000 0200 6162" + zeros(28);
    const std::string second = "0400000000000000 05000000 0100 63" + zeros(29);
    EXPECT_EQ(hexOf(Packet_S2C_MapUserInfo{2, {{1, 3, "ab"}, {4, 5, "c"}}}), hex("02000000 02" + first + second));
    // A length beyond the field reads as the field, and the next player is still read where he lies.
    const auto page = decode<Packet_S2C_MapUserInfo>(
        ProtocolPacket(Packet_S2C_MapUserInfo::MESSAGE,
                       bytesOf("02000000 02 0100000000000000 03000000 2800" + std::string(60, '6') + second)));
    ASSERT_EQ(page.users.size(), 2U);
    EXPECT_EQ(page.users[0].role_name, std::string(30, 'f'));
    EXPECT_EQ(page.users[1].role_name, "c");

    EXPECT_EQ(hexOf(Packet_C2S_MapRoleMove{.x = 1, .y = 2}), hex("0100 0200 00"));
    EXPECT_EQ(hexOf(Packet_C2S_MapRoleMoveStop{}), hex("00"));
}

TEST(MapLayouts, TheTopTenHasThreeShapes) {
    const TopTenPlace place{1, 2, 3, "n", "g", 4};
    const std::string second = "01000000 0300 0100 6e 04000000";
    EXPECT_EQ(hexOf(Packet_s2c_MapQueryTenRankResult{{place, place, place, place}}),
              hex("04 01000000 02000000 0300 0100 6e 0100 67 04000000" + second + second + "0300 0100 6e 04000000"));
}

// A list that ends its message is read up to its limit, whatever its count says: the top ten keeps one first, two
// seconds and seven thirds of a count above ten.
TEST(MapLayouts, AListThatEndsItsMessageIsReadUpToItsLimit) {
    const std::string first = "01000000 02000000 0300 0100 6e 0100 67 04000000";
    const std::string second = "01000000 0300 0100 6e 04000000";
    const std::string third = "0300 0100 6e 04000000";
    const auto ten =
        fromBytes<Packet_s2c_MapQueryTenRankResult>("0c" + first + repeated(second, 2) + repeated(third, 7));
    ASSERT_EQ(ten.places.size(), 10U);
    EXPECT_EQ(ten.places[0].gangname, "g");
    EXPECT_EQ(ten.places[9].inner_level, 3);

    EXPECT_EQ(fromBytes<Packet_S2C_WordMapUpdateNtf>("6500" + repeated("0100 0200", 100)).enter.size(), 100U);
    const std::string user = "0100000000000000 03000000 0100 63" + zeros(29);
    EXPECT_EQ(fromBytes<Packet_S2C_MapUserInfo>("02000000 11" + repeated(user, 16)).users.size(), 16U);
    EXPECT_EQ(fromBytes<Packet_S2C_MapUserDetailResult>("0100000000000000 07" + repeated("01000000 02000000 00", 6))
                  .heroes.size(),
              6U);
    const std::string chest = "01000000 00 00 06000000 07000000 08000000 09000000 00 0a00 0b00 00";
    const auto scene = fromBytes<Packet_S2C_MapSceneInfoNtf>("01000000 01000000 0200 0300" + zeros(16) +
                                                             "0000 0000 0600" + repeated(chest, 5));
    EXPECT_EQ(scene.floor->boss_rewards.size(), 5U);
}

TEST(MapLayouts, OnlyAnOpenFloorFollowsTheSceneInfo) {
    EXPECT_EQ(hexOf(Packet_S2C_MapSceneInfoNtf{1, 0, 2, 3}), hex("01000000 00000000 0200 0300"));

    const OpenSceneBossReward chest{1, {{2, 3}}, {{4, 5}}, 6, 7, 0, 8, 9, 1, 10, 11, {{12, 13}}};
    EXPECT_EQ(hexOf(Packet_S2C_MapSceneInfoNtf{1, 1, 2, 3, {{.npcs = {{1, 2, 3, 4, 5}}, .boss_rewards = {chest}}}}),
              hex("01000000 01000000 0200 0300" + zeros(16) + "0100 01000000 02000000 0300 0400 0500 0000 0100" +
                  "01000000 01 0200000000000000 03 01 04000000 05 06000000 07000000 08000000 09000000 01 0a00 0b00" +
                  "01 0c000000 0d00"));
}

TEST(MapLayouts, AFightCarriesTheRewardsThatItEarned) {
    constexpr std::size_t REFUSAL = 5, FIGHT = REFUSAL + 46, REWARD = 10, KILL_REWARD = 2 + 28;
    const std::pair<Packet_S2C_MapOpenScenePVEResult, std::size_t> cases[] = {
        {{.result = OpenSceneFightResult::OutOfPlace}, REFUSAL},
        {{.pk_result = 1}, FIGHT},
        {{.pk_result = 2}, FIGHT + REWARD},
        {{.is_boss = 1, .boss_npc_hp = 9, .pk_result = 1}, FIGHT + REWARD},
        {{.is_boss = 1, .pk_result = 2}, FIGHT + REWARD + KILL_REWARD},
    };
    for (const auto& [reply, bytes] : cases) EXPECT_EQ(encode(reply).buffer().size(), bytes);

    // A name of the kill reward fills no more than its field, whatever its length says: the pick count and the chest
    // that follow are still read where they lie.
    const std::string fight = "00 0000 0000 0100000000000000 01 03000000 00000000 00000000 01" + zeros(8 + 16);
    const std::string fightReward = zeros(8) + "00 00";
    const std::string chest = "09000000 00 00" + zeros(16) + "00 0a00 0b00 00";
    const auto kill = fromBytes<Packet_S2C_MapOpenScenePVEResult>(fight + fightReward + "01 28" + std::string(60, '6') +
                                                                  "02 01 14" + std::string(36, '7') + "03" + chest);
    ASSERT_TRUE(kill.boss_reward);
    ASSERT_EQ(kill.boss_reward->roles.size(), 1U);
    EXPECT_EQ(kill.boss_reward->roles[0].name, std::string(30, 'f'));
    EXPECT_EQ(kill.boss_reward->roles[0].pick_count, 2);
    ASSERT_EQ(kill.boss_reward->gangs.size(), 1U);
    EXPECT_EQ(kill.boss_reward->gangs[0].name, std::string(18, 'w'));
    EXPECT_EQ(kill.boss_reward->gangs[0].pick_count, 3);
    EXPECT_EQ(kill.boss_reward->reward.boss_id, 9);
    EXPECT_EQ(kill.boss_reward->reward.pos_y, 11);
}

// A chest's claim carries its gains whatever its result, and counts its items in an unsigned byte: 128 items are
// read through, of which the first ten are kept, where a signed count would read none.
TEST(MapLayouts, AChestClaimCarriesItsGainsWhateverItsResultAndCountsItsItemsUnsigned) {
    const std::string item = "0b000000 03 0400";
    const auto claim = fromBytes<Packet_S2C_MapOpenSceneRecRewardResult>(
        "01 07000000 0200 64000000 01 05000000 0a000000 80" + repeated(item, 128));
    EXPECT_EQ(claim.result, BossRewardResult::Locked);
    EXPECT_EQ(claim.boss_id, 7);
    EXPECT_EQ(claim.can_receive_boss_reward_count, 2);
    EXPECT_EQ(claim.money, 100);
    ASSERT_EQ(claim.hero.size(), 1U);
    EXPECT_EQ(claim.hero[0].exp, 10);
    ASSERT_EQ(claim.item.size(), 10U);
    EXPECT_EQ(claim.item[9].count, 4);

    EXPECT_EQ(hexOf(Packet_S2C_MapOpenSceneRecRewardResult{.result = BossRewardResult::LimitReached, .boss_id = 7}),
              hex("02 07000000 0000 00000000 00 00"));
}

}  // namespace
}  // namespace ink::test
