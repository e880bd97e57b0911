#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

template <typename Message>
std::string bodyOf(const Message& message) {
    return toHex(encode(message).buffer());
}

// The id's length goes first; the id then fills a field of 60 characters with "0", and the caller's id stays as it was.
TEST(DriftLayouts, ATeamIdTravelsFilledUpToSixtyCharactersAfterItsLength) {
    const Packet_C2S_DriftWarJoinTeam join{PaddedTeamId{"abc"}};
    std::string zeros;
    for (int filled = 0; filled < 57; ++filled) zeros += "30";
    EXPECT_EQ(bodyOf(join), hex("0300 616263") + zeros);
    EXPECT_EQ(join.team.id, "abc");
    EXPECT_EQ(bodyOf(Packet_C2S_DriftWarQueryTeamInfo{PaddedTeamId{"abc"}}), bodyOf(join));

    const std::string sixtyOne(61, 'x');
    const std::string sent = bodyOf(Packet_C2S_DriftWarJoinTeam{PaddedTeamId{sixtyOne}});
    EXPECT_EQ(sent, hex("3d00") + toHex(sixtyOne)) << "a long id travels whole, with nothing added";

    // The sandbox reads what the client wrote.
    EXPECT_EQ(fromBytes<Packet_C2S_DriftWarJoinTeam>(toHex(encode(join).buffer())).team.id, "abc");
}

// Pet fields come only without a pet suit; the titles' count ends right before the costume.
TEST(DriftLayouts, AMemberCarriesItsPetOnlyWithoutASuit) {
    const auto suited = fromBytes<Packet_S2C_DriftWarJoinTeamNtf>(
        "0200 7331  0700000000000000  e9030000 14000000 03000000  0200 6162"
        " 05000000  0200  00000000  00  01");
    EXPECT_EQ(suited.member.server_id, "s1");
    EXPECT_EQ(suited.member.role_id, 7);
    EXPECT_EQ(suited.member.hero_id, 1001);
    EXPECT_EQ(suited.member.level, 20);
    EXPECT_EQ(suited.member.name, "ab");
    EXPECT_EQ(suited.member.pet_suit_id, 5);
    EXPECT_EQ(suited.member.suit_effect, 2);
    EXPECT_EQ(suited.member.fashion_id, 1);

    const auto bare = fromBytes<Packet_S2C_DriftWarJoinTeamNtf>(
        "0000  0100000000000000  e9030000 14000000 03000000  0000"
        " 00000000  09000000 0400  0100  02000000  01 0300 0400  00");
    EXPECT_EQ(bare.member.pet_id, 9);
    EXPECT_EQ(bare.member.pet_lvl, 4);
    EXPECT_EQ(bare.member.suit_effect, 1);
    EXPECT_EQ(bare.member.innerforce_round, 2);
    ASSERT_EQ(bare.member.titles.size(), 1u);
    EXPECT_EQ(bare.member.titles[0].type_id, 4);
}

const std::string MEMBER = "0000 0100000000000000 e9030000 14000000 03000000 0100 61 01000000 0000 00000000 00 00";

TEST(DriftLayouts, ShortAndLongFormsOfTheRepliesFollowTheirFlags) {
    // A leader follows only a change flag of 1.
    const auto same = fromBytes<Packet_S2C_DriftWarTeamMemberChangeNtf>("02000000 0100 74 02 00");
    EXPECT_EQ(same.team_id, "t");
    EXPECT_EQ(same.member_count, 2);
    EXPECT_FALSE(same.teamer);
    const auto changed = fromBytes<Packet_S2C_DriftWarTeamMemberChangeNtf>("02000000 0100 74 02 01" + MEMBER);
    ASSERT_TRUE(changed.teamer);
    EXPECT_EQ(changed.teamer->name, "a");

    // A refused ready answer is its result alone; a refused creation still names a team.
    EXPECT_EQ(fromBytes<Packet_S2C_DriftWarReadyResult>("02").result, static_cast<DriftResult>(2));
    const auto created = fromBytes<Packet_S2C_DriftWarCreateTeamResult>("01 0200 7879");
    EXPECT_EQ(created.result, DriftResult::Refused);
    EXPECT_EQ(created.team_id, "xy");

    // The purchases carry their gold whatever the result, the assassin's only when it was called.
    EXPECT_EQ(fromBytes<Packet_S2C_DriftWarBuyIncomeResult>("04 0000000000005940").gold, 100.0);
    EXPECT_EQ(fromBytes<Packet_S2C_DriftWarCallAssassinResult>("01").gold, 0.0);
}

// The counts of the scenes are Int pairs in their notice, and an Int and a Short inside a scene's detail.
TEST(DriftLayouts, SceneCountsDifferInWidthBetweenTheNoticeAndTheDetail) {
    const auto notice = fromBytes<Packet_S2C_DriftWarSceneTeamCountNtf>("02000000 01000000 05000000 02000000 00000000");
    ASSERT_EQ(notice.scenes.size(), 2u);
    EXPECT_EQ(notice.scenes[0].team_count, 5);

    const auto chunk = fromBytes<Packet_S2C_DriftWarEntryResult>(
        "00 02000000 0000"
        " 0100 0200 0300 0400 00 03000000"
        " 01000000 0100 74 02" +
        MEMBER + " 01 03000000 0700");
    EXPECT_FALSE(chunk.header.isFirst());
    EXPECT_FALSE(chunk.header.isLast());
    EXPECT_EQ(chunk.data.buy_count, 2);
    EXPECT_EQ(chunk.data.scene_id, 3);
    ASSERT_EQ(chunk.data.teams.size(), 1u);
    EXPECT_EQ(chunk.data.teams[0].member_count, 2);
    ASSERT_EQ(chunk.data.scenes.size(), 1u);
    EXPECT_EQ(chunk.data.scenes[0].team_count, 7);
}

// A teammate's fight names the two servers; the own fight leaves them out after its result.
TEST(DriftLayouts, OnlyATeammatesFightNamesTheServers) {
    const std::string tail =
        "0500000000000000 50000000 0a00 1400 0a000000 03000000 00000000 1e00 2800"
        " 01 40420f00 02 01000000";
    const auto own = fromBytes<Packet_S2C_DriftWarFightResult>("00 02 0000000000000000 " + tail);
    EXPECT_EQ(own.fight.battle_result, DriftBattleResult::NpcFell);
    EXPECT_FALSE(own.fight.server_id);
    EXPECT_EQ(own.fight.role_id, 5);
    EXPECT_EQ(own.fight.role_score, 10);
    EXPECT_EQ(own.fight.npc_id, 3);
    ASSERT_EQ(own.fight.items.size(), 1u);
    EXPECT_EQ(own.fight.items[0].model_id, 1'000'000);

    const auto mate = fromBytes<Packet_S2C_DriftWarFightNtf>("03 0000000000000000 0200 7331 0200 7332 " + tail);
    EXPECT_EQ(mate.fight.server_id, "s1");
    EXPECT_EQ(mate.fight.main_server_id, "s2");
    EXPECT_EQ(mate.fight.npc_x, 30);

    const auto end = fromBytes<Packet_S2C_DriftWarEndNtf>(
        "00 0a000000 14000000 3c000000 0000000000000000 00 01 40420f00 02000000 03");
    EXPECT_EQ(end.xiuwei, 60);
    ASSERT_EQ(end.items.size(), 1u);
    EXPECT_EQ(end.items[0].count, 2);
    EXPECT_EQ(end.items[0].quality, 3);
}

// A list that ends its message is read up to its limit, whatever its count says; the rows in it are all kept.
TEST(DriftLayouts, AListThatEndsItsMessageIsReadUpToItsLimit) {
    const std::string monster = "01000000 65270000 f401 5802 f401 5802 64000000";
    const auto start = fromBytes<Packet_S2C_DriftWarStartNtf>("0100 74 0b" + repeated(monster, 10));
    EXPECT_EQ(start.team_id, "t");
    EXPECT_EQ(start.monsters.size(), 10u);
    EXPECT_EQ(start.monsters[9].model_id, 10085);
    EXPECT_EQ(fromBytes<Packet_S2C_DriftWarNpcFlushNtf>("0c" + repeated(monster, 10)).monsters.size(), 10u);
    EXPECT_EQ(
        fromBytes<Packet_S2C_DriftWarReadyResult>("00 06" + repeated(MEMBER + "f401 5802 0000", 5)).members.size(), 5u);
    EXPECT_EQ(fromBytes<Packet_S2C_DriftWarNpcMoveNtf>("65" + repeated("01000000 f401 5802", 100)).npcs.size(), 100u);
    const auto end = fromBytes<Packet_S2C_DriftWarEndNtf>("00 0a000000 14000000 3c000000 0000000000000000 00 05" +
                                                          repeated("40420f00 02000000 03", 4));
    EXPECT_EQ(end.items.size(), 4u);
}

}  // namespace
}  // namespace ink::test
