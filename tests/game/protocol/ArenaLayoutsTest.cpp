/*
 * Pins the numbers and byte layouts of the arena and ranking activity messages, then sends one
 * long reply through chunking and back. Requests and challenge results are compared as hex, while
 * the other replies are read from hex by readHex. Lists are the delicate part: each has a count in
 * front and further fields behind it, so a row of the wrong length shows in whatever is read next.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_rankactivity.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// The packet gets the record's own message number and only the body comes from the hex, so callers
// leave the number out. A body that ends too early throws WireError.
template <typename Record>
Record readHex(std::string_view spaced) {
    ProtocolPacket packet(Record::MESSAGE, bytesOf(spaced));
    return readRecord<Record>(packet);
}

// The requests skip 1767 to 1770 and the replies 3818: those numbers stay free.
TEST(ArenaLayouts, EachMessageKeepsItsNumberAndTheGapsStayFree) {
    using Numbers = std::vector<MessageType>;
    // The expected numbers are literals, so a renumbered message fails here even if all the code
    // agrees on the new number.
    EXPECT_EQ((Numbers{Packet_C2S_LoginArena::MESSAGE, Packet_C2S_ArenaPK::MESSAGE,
                       Packet_C2S_ReceiveRankingReward::MESSAGE, Packet_C2S_BuyChallengeCount::MESSAGE,
                       Packet_C2S_ExchangePrestige::MESSAGE, Packet_C2S_Query_EPNumber::MESSAGE}),
              (Numbers{1764, 1765, 1766, 1771, 1772, 1773}));
    EXPECT_EQ((Numbers{Packet_S2C_LoginArenaResult::MESSAGE, Packet_S2C_ArenaPKResult::MESSAGE,
                       Packet_S2C_ArenaPKResultNtf::MESSAGE, Packet_S2C_ReceiveRankingRewardResult::MESSAGE,
                       Packet_S2C_ArenaRankRewardRevNtf::MESSAGE, Packet_S2C_ArenaRankRewardForceRevNtf::MESSAGE,
                       Packet_S2C_BuyChallengeCountResult::MESSAGE, Packet_S2C_ExchangePrestige::MESSAGE,
                       Packet_S2C_Query_EPNumber::MESSAGE}),
              (Numbers{3812, 3813, 3814, 3815, 3816, 3817, 3819, 3820, 3821}));
    EXPECT_EQ(hexOf(Packet_C2S_ArenaPK{80}), hex("50000000"));
    // 400232 is 0x61b68, which gives 68 1b 06 00 with the lowest byte first.
    EXPECT_EQ(hexOf(Packet_C2S_ExchangePrestige{400232, 3}), hex("681b0600 03000000"));
}

TEST(ArenaLayouts, TheChallengeSendsAReportIdAndTheDefenceAPlainOneBeforeTheirLadders) {
    const ArenaPKObject card{.target_id = 9,
                             .hero_id = 100001,
                             .level = 30,
                             .ranking = 80,
                             .ui_pos = 1,
                             .target_name = "A",
                             .innerForceRound = 2,
                             .innerForceLevel = 3};
    // The same card serves as the one row of the ladder below. Its name has a one-byte length, its
    // round takes four bytes and its inner level two.
    const std::string cardBytes = "0900000000000000 a1860100 1e000000 50000000 01 01 41 02000000 0300";
    // 600 seconds is 0x258, hence 58020000. The lone 01 before the card is the number of rows in
    // the ladder.
    EXPECT_EQ(
        hexOf(Packet_S2C_ArenaPKResult{.op_result = ArenaPKResult::CoolingDown,
                                       .cd_id = 5,
                                       .state = 1,
                                       .cd_time = 600,
                                       .pk_position = 80,
                                       .result = ATTACKER_WON,
                                       .report_id = 7,
                                       .prestige = 60,
                                       .target_id = 9,
                                       .target_name = "A",
                                       .receiver_list = {card}}),
        hex("01 05000000 01 58020000 50000000 02 0700000000000000 3c000000 0900000000000000 01 41 01 " + cardBytes));
    // The notice to the defender has neither cooldown nor prestige, and its closing 00 is an empty
    // ladder.
    EXPECT_EQ(hexOf(Packet_S2C_ArenaPKResultNtf{
                  .pk_position = 300, .result = 1, .report_id = 7, .target_id = 9, .target_name = "A"}),
              hex("2c010000 01 0700000000000000 0900000000000000 01 41 00"));
}

TEST(ArenaLayouts, AnOpeningWithMoreFightsThanItsCapKeepsTheFirstAndReadsTheLadderAfterThem) {
    // 78000000 is the ranking 120, 0a the maximum of 10 fights and the last 02 the kill count. The
    // number of fights comes next, and two more bytes must follow the fights.
    const std::string head = "78000000 2c010000 03000000 01 58020000 0a 01 02 ";
    const ArenaInfo opened = readHex<Packet_S2C_LoginArenaResult>(head + "00 00 00").info;
    EXPECT_EQ(opened.ranking, 120);
    EXPECT_EQ(opened.max_pk_count, 10);
    EXPECT_EQ(opened.kill_count, 2);

    // 0b announces eleven fights, one more than are kept.
    std::string eleven = "0b";
    for (int fight = 0; fight < 11; ++fight)
        eleven += " 0100000000000000 0200000000000000 00000000 00000000 01000000 02000000 01 02 00";
    const ArenaInfo crowded = readHex<Packet_S2C_LoginArenaResult>(head + eleven + " 00 00").info;
    EXPECT_EQ(std::ssize(crowded.report_list), AREAN_MAX_REPORT_COUNT);
    // The surplus fight is dropped but its bytes must still be read; otherwise they would be taken
    // for the ladder.
    EXPECT_TRUE(crowded.receiver_list.empty());
    EXPECT_THROW(readHex<Packet_S2C_LoginArenaResult>(head + eleven + " 00"), WireError) << "the ladder is cut off";
}

TEST(ArenaLayouts, TheExchangeCountsAreBarePairs) {
    EXPECT_EQ(readHex<Packet_S2C_Query_EPNumber>("00000000").left.size(), 0U);
    // The count and both halves of a pair take four bytes each, and a pair with 0 exchanges left
    // stays in the list.
    EXPECT_EQ(readHex<Packet_S2C_Query_EPNumber>("02000000 01000000 05000000 02000000 00000000").left,
              (std::vector<ExchangesLeft>{{1, 5}, {2, 0}}));
}

/// One player of each day's block: place 1, name "B", hero 2, round 0, inner level 3, then the type's fields.
constexpr const char* COMMON = "0100 0100 42 02000000 0000 03000000";

TEST(ArenaLayouts, EachDayOfTheRankingActivityCarriesTheFieldsOfItsType) {
    // These players have a two-byte round and a four-byte inner level, the reverse of the widths
    // in the arena card. This type then adds three four-byte numbers and an eight-byte one.
    const std::string hero = std::string(COMMON) + " 01000000 02000000 03000000 0400000000000000";
    const std::string ancestry = std::string(COMMON) + " 05000000";
    const std::string unknown = std::string(COMMON);
    // Each day opens with two one-byte numbers and a two-byte player count, followed by that many
    // players.
    const auto infos = readHex<Packet_s2c_RankActivity_Query_Infos>(
        "03 02 10000000 20000000 "
        "07 07 0100 " +
        hero + " 06 06 0100 " + ancestry + " 09 09 0200 " + unknown + " " + unknown);
    EXPECT_EQ(infos.cur_day, 2);
    EXPECT_EQ(infos.start, 16);
    ASSERT_EQ(infos.days.size(), 3U);
    const RankActivityPlayer& first = infos.days[0].rankPlayers.at(0);
    EXPECT_EQ(first.playerName, "B");
    EXPECT_EQ(first.purple_hero_num, 3);
    EXPECT_EQ(first.purple_hero_time, 4);
    // The 5 is found here only if the first day's player was read to its last byte.
    EXPECT_EQ(infos.days[1].rankPlayers.at(0).ant, 5);
    // Two players are needed to show this: had the first taken extra bytes, the second would be
    // misread.
    EXPECT_EQ(infos.days[2].rankPlayers.size(), 2U) << "a type it does not know adds no fields";
}

TEST(ArenaLayouts, ADayRankingInThreeChunksReadsAsInOne) {
    Packet_s2c_RankActivity_QueryRank whole{.day_id = 3, .info = {.day_id = 3, .type = RANK_LVL}};
    // Place 30 gets level 90 - 30 = 60, the value expected at the end.
    for (std::int16_t place = 1; place <= 30; ++place)
        whole.info.rankPlayers.push_back({.rank = place, .playerName = "P" + std::to_string(place), .lvl = 90 - place});
    const ProtocolPacket body = encode(whole);
    // The extra 1 keeps the remainder out of a fourth chunk: 100 bytes in pieces of 33 would make
    // four, in pieces of 34 three.
    const std::vector<ProtocolPacket> chunks = cutIntoChunks(body, body.buffer().size() / 3 + 1);
    ASSERT_EQ(chunks.size(), 3U);

    ChunkAssembly assembly;
    std::optional<ProtocolPacket> joined;
    // Each pass overwrites joined, so the check after the loop concerns what the last chunk
    // returned. The chunks must go in their order.
    for (const ProtocolPacket& chunk : chunks) joined = assembly.accept(chunk, Chunking::Joined);
    ASSERT_TRUE(joined);
    const auto read = decode<Packet_s2c_RankActivity_QueryRank>(*joined);
    ASSERT_EQ(read.info.rankPlayers.size(), 30U);
    EXPECT_EQ(read.info.rankPlayers.back().playerName, "P30");
    EXPECT_EQ(read.info.rankPlayers.back().lvl, 60);

    // A new assembly is needed because the first one has already taken in chunks; here the second
    // chunk arrives with nothing before it.
    ChunkAssembly fresh;
    EXPECT_FALSE(fresh.accept(chunks[1], Chunking::Joined)) << "a later chunk with no first one";
}

}  // namespace
}  // namespace ink::test
