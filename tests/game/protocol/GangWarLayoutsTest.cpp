/*
 * Pins the numbering and byte layout of the gang war messages against hex written out by hand.
 * fromBytes turns such text into a packet to check reading, hexOf turns a packet into text to
 * check writing, and hex brings the expected text into the same form. Numbers lie with their
 * lowest byte first, so 0a00 is 10 in two bytes. PLAYER_HEAD holds the start of a player record,
 * and a test completes it with the tail it is about. One test goes further and sends a reply
 * through splitting, ChunkAssembly and decode.
 */
#include <array>

#include <gtest/gtest.h>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// role id, name "ab", hero, level, inner level, x y dst_x dst_y, hp, pk_cd, fh_cd, revivals, damage, rank
const std::string PLAYER_HEAD =
    "0700000000000000 0200 6162 01000000 1e000000 02000000 0a00 0b00 0c00 0d00 64 "
    "03000000 04000000 02 05000000 01000000";

// The treasure and wrest wars are one family at the same offsets of their own segments: a number one off would still
// read back whole, and only the server would notice.
TEST(GangWarLayouts, TheTreasureAndWrestWarsNumberTheirMessagesInTheirOwnSegments) {
    // The expected numbers are literals, so a message inserted into an enumeration cannot shift
    // both sides together. The client's segments are a hundred wide and touch: the wrest war's end
    // mark 3164 is also the treasure war's first message, which makes the end mark exclusive. The
    // reward request sits at the same offset in both, 3064 + 5 and 3164 + 5.
    EXPECT_EQ((std::array{C2S_TREASURE_WAR_APPLY, C2S_TREASURE_WAR_REV_REWARD, C2S_TREASURE_WAR_SEGMENT_END}),
              (std::array<MessageType, 3>{3164, 3169, 3264}));
    EXPECT_EQ((std::array{C2S_WREST_WAR_APPLY, C2S_WREST_WAR_REV_REWARD, C2S_WREST_WAR_SEGMENT_END}),
              (std::array<MessageType, 3>{3064, 3069, 3164}));
    // The server's numbers repeat one pattern from the bases 5112 and 5212: apply at +0, join at
    // +4, reward at +13 and the end at +100.
    EXPECT_EQ((std::array{Packet_S2C_TreasureWarApplyResult::MESSAGE, Packet_S2C_TreasureWarJoinResult::MESSAGE,
                          Packet_S2C_TreasureWarRevRewardResult::MESSAGE, S2C_TREASURE_WAR_SEGMENT_END}),
              (std::array<MessageType, 4>{5212, 5216, 5225, 5312}));
    EXPECT_EQ((std::array{Packet_S2C_WrestWarApplyResult::MESSAGE, Packet_S2C_WrestWarJoinResult::MESSAGE,
                          Packet_S2C_WrestWarRevRewardResult::MESSAGE, S2C_WREST_WAR_SEGMENT_END}),
              (std::array<MessageType, 4>{5112, 5116, 5125, 5212}));
}

// The two tails differ by six bytes: a suit id of zero brings in a four-byte pet id and a two-byte
// level before the fields they share. Taking the wrong branch would shift what follows, so both
// cases also check fashion_id, the very last byte.
TEST(GangWarLayouts, APlayerCarriesItsPetOnlyWithoutASuit) {
    const auto suited = fromBytes<Packet_S2C_TreasureWarJoinNtf>(PLAYER_HEAD + "09000000 0600 08000000 00 03");
    EXPECT_EQ(suited.player.name, "ab");
    EXPECT_EQ(suited.player.pet_suit_id, 9);
    EXPECT_EQ(suited.player.suit_effect, 6);
    EXPECT_EQ(suited.player.fashion_id, 3);
    EXPECT_TRUE(suited.player.titles.empty());

    // 2a000000 is the pet id 42. The title count 01 is followed by two two-byte numbers, and
    // type_id is the second of them.
    const auto bare =
        fromBytes<Packet_S2C_TreasureWarJoinNtf>(PLAYER_HEAD + "00000000 2a000000 0500 0600 08000000 01 0100 0200 03");
    EXPECT_EQ(bare.player.pet_id, 42);
    EXPECT_EQ(bare.player.pet_lvl, 5);
    ASSERT_EQ(bare.player.titles.size(), 1u);
    EXPECT_EQ(bare.player.titles[0].type_id, 2);
    EXPECT_EQ(bare.player.fashion_id, 3);
}

// The client writes these records only in tests and the sandbox, which share its layout, so the bytes are pinned here.
TEST(GangWarLayouts, TheSharedBattlefieldRecordsKeepTheirFieldOrder) {
    // Each field has a value of its own, so swapping two fields of equal width changes the text.
    // The report id 0x0102 has two different bytes to show their order: it travels as 02 01.
    EXPECT_EQ(hexOf(NpcFightNotice{.result = NpcFightResult::Won,
                                   .report_id = 0x0102,
                                   .role_id = 3,
                                   .role_hp = 4,
                                   .role_pk_cd = 5,
                                   .role_recover_cd = 6,
                                   .hurt_val = 7,
                                   .rank = 8,
                                   .role_x = 9,
                                   .role_y = 10,
                                   .npc_id = 11,
                                   .npc_hp = 12,
                                   .npc_x = 13,
                                   .npc_y = 14}),
              hex("02 0201000000000000 0300000000000000 04000000 05000000 06000000 07000000 08000000 0900 0a00 "
                  "0b000000 0c000000 0d00 0e00"));
    EXPECT_EQ(hexOf(NpcInfo{.npc_id = 1, .x = 2, .y = 3, .dst_x = 4, .dst_y = 5, .hpPercent = 6, .state = 7}),
              hex("01000000 0200 0300 0400 0500 06 07"));
    EXPECT_EQ(hexOf(CityWarCamp{.gang_id = 0, .name = "ab"}), hex("00000000 02 6162"));

    // A ranking name has no cap: a long one is read whole, and the numbers after it stay in place.
    const std::string name(40, 'n');
    // A bare record belongs to no message, so the packet around it gets the number 0. The ranking
    // name has a two-byte length, 2800 for 40, where a camp's name above has a one-byte length.
    ProtocolPacket line(0, bytesOf("2800 " + toHex(name) + " 09000000 01000000"));
    const auto read = readRecord<RankInfo>(line);
    EXPECT_EQ(read.name, name);
    EXPECT_EQ(read.hurt_val, 9);
    EXPECT_EQ(read.rank, 1);
}

// A first byte of 00 is followed by one more byte, the report id and the two sides. The refusal 05
// is a whole reply in one byte, and duel stays empty.
TEST(GangWarLayouts, ADuelHoldsNineFieldsForEachSideOnlyWhenFought) {
    // A side takes 36 bytes, and both use one layout. The sixth field, 0x78, is the attacker's
    // damage of 120; the fifth, 0x14, is the defender's cooldown of 20. A defender read from a
    // wrong start would fail these checks.
    const std::string attacker = "05000000 0100000000000000 50000000 03000000 00000000 78000000 02000000 6400 c800";
    const std::string defender = "06000000 0200000000000000 00000000 00000000 14000000 10000000 04000000 6500 c900";
    const auto fought = fromBytes<Packet_S2C_CityWarPVPNtf>("00 02 0900000000000000 " + attacker + defender);
    ASSERT_TRUE(fought.duel);
    EXPECT_EQ(fought.duel->report_id, 9);
    EXPECT_EQ(fought.duel->atk.gang_id, 5);
    EXPECT_EQ(fought.duel->atk.hurt_val, 120);
    EXPECT_EQ(fought.duel->atk.role_y, 200);
    EXPECT_EQ(fought.duel->def.role_id, 2);
    EXPECT_EQ(fought.duel->def.role_recover_cd, 20);
    EXPECT_EQ(fought.duel->def.rank, 4);

    const auto refused = fromBytes<Packet_S2C_CityWarPVPNtf>("05");
    EXPECT_EQ(refused.op_result, DuelRefusal::TooFar);
    EXPECT_FALSE(refused.duel);
}

// The second byte is the kind, which decides how the list at the far end is read: 1 for NPCs, 2
// for players. The reader has to remember it across the ranks and both sides.
TEST(GangWarLayouts, TheCityWarSnapshotListsNpcsOrPlayersByItsKind) {
    // Ranks, the attackers' flag in four bytes, no attackers, then the defenders' side.
    const std::string head = "02 1e000000 01 0100 61 0a000000 01000000 05000000 e6be9c00 e8030000 00 ";
    const std::string defenders = "00000000 00000000 f4010000 01 ";
    const std::string npc = "03000000 0100 0200 0300 0400 32 01";
    const auto army = fromBytes<Packet_S2C_CityWarJoinResult>("00 01 " + head + defenders + npc);
    ASSERT_TRUE(army.snapshot);
    // e6be9c is this one character in UTF-8. The zero that fills the field's fourth byte must not
    // become part of the string.
    EXPECT_EQ(army.snapshot->atk_gang_flag, "澜");
    EXPECT_EQ(army.snapshot->atk_fort_hp, 1000);
    EXPECT_EQ(army.snapshot->def_fort_hp, 500);
    ASSERT_EQ(army.snapshot->def_npc.size(), 1u);
    EXPECT_EQ(army.snapshot->def_npc[0].hpPercent, 50);
    EXPECT_TRUE(army.snapshot->def_player.empty());

    // Nothing but the kind byte changes here. One soldier's 14 bytes are too few for a player, so
    // the wrong kind ends in an error instead of odd values.
    EXPECT_THROW(fromBytes<Packet_S2C_CityWarJoinResult>("00 02 " + head + defenders + npc), WireError)
        << "a gang's defenders are players";
    // The defenders end the reply: of 51 announced, the 50 kept are all that is read.
    std::string army51 = "00 01 " + head + "00000000 00000000 f4010000 33";
    // The count 33 is 51, but 50 soldiers are written. A reader that tried to skip the surplus one
    // would run past the end and throw.
    for (int soldier = 0; soldier < 50; ++soldier) army51 += " " + npc;
    EXPECT_EQ(fromBytes<Packet_S2C_CityWarJoinResult>(army51).snapshot->def_npc.size(), WAR_MAX_NPC_COUNT);

    const auto refused = fromBytes<Packet_S2C_CityWarJoinResult>("05");
    EXPECT_EQ(refused.result, 5);
    EXPECT_FALSE(refused.snapshot);
}

TEST(GangWarLayouts, AJoinedBattlefieldArrivesInChunksAndStartsOverAtAFirstOne) {
    Packet_S2C_TreasureWarJoinResult whole;
    whole.snapshot = SingleFieldSnapshot{.state = 3, .count_down = 600, .rank = {{"ab", 9, 1}}};
    // The limit of 8 cuts the reply into more than two chunks. The test relies on that, since the
    // first two must leave the assembly unfinished.
    const std::vector<ProtocolPacket> chunks = packetsOf(whole, 8);
    ASSERT_GT(chunks.size(), 2u);

    ChunkAssembly assembly;
    EXPECT_FALSE(assembly.accept(chunks[0], Chunking::Joined));
    EXPECT_FALSE(assembly.accept(chunks[1], Chunking::Joined));
    // A new first chunk drops the half that was held.
    std::optional<ProtocolPacket> joined;
    // Each answer overwrites the one before, so joined ends up with the answer to the last chunk.
    // Had the two earlier chunks been kept, the joined bytes would begin twice and the later
    // fields would be misread.
    for (const ProtocolPacket& chunk : chunks) joined = assembly.accept(chunk, Chunking::Joined);
    ASSERT_TRUE(joined);
    const auto read = decode<Packet_S2C_TreasureWarJoinResult>(*joined);
    ASSERT_TRUE(read.snapshot);
    EXPECT_EQ(read.snapshot->count_down, 600);
    EXPECT_EQ(read.snapshot->rank[0].name, "ab");
}

// A count above the cap is no error; the surplus entries are dropped. The replies below announce
// and contain 8 camps, 5 rewards and 12 heroes, and the lists come out at 6, 3 and 9. The number
// of cities travels in four bytes, the other counts in one.
TEST(GangWarLayouts, CountedListsKeepTheirCaps) {
    std::string cities = "00000000 00000000 14000000";
    for (int city = 0; city < 20; ++city) cities += " 02000000 00000000 00 00000000 00";
    EXPECT_EQ(fromBytes<Packet_S2C_CityWarQueryResult>(cities).city_info.size(), CITY_WAR_MAX_CITY_COUNT);
    // A city lists six of its attackers, and the reward reply three rewards.
    std::string attackers = "00000000 00000000 01000000 02000000 00000000 00 00000000 08";
    for (int camp = 0; camp < 8; ++camp) attackers += " 01 00000000 00000000 00";
    EXPECT_EQ(fromBytes<Packet_S2C_CityWarQueryResult>(attackers).city_info.at(0).camps.size(),
              CITY_WAR_MAX_CAMP_COUNT);
    std::string rewards = "05";
    for (int reward = 0; reward < 5; ++reward) rewards += " 01000000 02000000";
    EXPECT_EQ(fromBytes<Packet_S2C_CityWarQueryRewardResult>(rewards).rewards.size(), MAX_REWARD_COUNT);

    std::string heroes = "00 0000000000000000 78000000 0c";
    for (int hero = 0; hero < 12; ++hero) heroes += " 01000000 02000000 03000000";
    EXPECT_EQ(fromBytes<Packet_S2C_TreasureWarRevRewardResult>(heroes).hero.size(), 9u);

    // Only a taken city carries its new holder's flag.
    const std::string camps = "01000000 02000000 00 03000000 00";
    // Outcome 02 is followed by a one-byte length and the text, 01 41 for "A". Outcome 03 ends the
    // message, so the writer may not add even an empty flag.
    EXPECT_EQ(fromBytes<Packet_S2C_CityWarEndNtf>(camps + " 02 01 41").totems, "A");
    EXPECT_EQ(hexOf(Packet_S2C_CityWarEndNtf{
                  .city_id = 1, .atk_camp = {2}, .def_camp = {3}, .result = CityWarOutcome::HeldToTheEnd}),
              hex(camps + " 03"));
    EXPECT_TRUE(fromBytes<Packet_S2C_CityWarQueryRewardResult>("00").rewards.empty());
}

}  // namespace
}  // namespace ink::test
