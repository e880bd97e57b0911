/*
 * Checks the bird hunt's messages byte by byte: the replies with lists are read from hand-written
 * hex, and the fixed-size messages are written and compared. Numbers travel lowest byte first, so
 * 2c010000 is the score 300.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// The query reply counts its flock in one byte and its stock in four; a ranking row's name has a two-byte length.
TEST(HuntBirdLayouts, TheQueryAndTheRanking) {
    const auto query = fromBytes<Packet_s2c_HuntBird_QueryInfos>(
        "10000000 02000000 2c010000 05000000 01000000 03 00000000 14000000 02 0101 0202 01000000 b11a0600 0a000000");
    EXPECT_EQ(query.actLeftTime, 16);
    EXPECT_EQ(query.hunt_score, 300);
    EXPECT_EQ(query.birdGroupNum, 3);
    EXPECT_EQ(query.arrowCnt, 20);
    EXPECT_EQ(query.birds, (std::vector<HuntBirdEntry>{{1, 1}, {2, 2}}));
    EXPECT_EQ(query.items, (std::vector<HuntBirdStock>{{400049, 10}}));

    const auto rank = fromBytes<Packet_s2c_HuntBird_ScoreRank>(
        "64000000 02000000 01 0100 0300 616263 9bb70f00 88130000 00000000 1e000000");
    ASSERT_EQ(rank.rankPlayersInfo.size(), 1U);
    EXPECT_EQ(rank.rankPlayersInfo[0].name, "abc");
    EXPECT_EQ(rank.rankPlayersInfo[0].heroID, 1030043);
    EXPECT_EQ(rank.rankPlayersInfo[0].score, 5000);

    // 400241 is 0x00061b71 and leaves as 711b0600. The widths are mixed: the last three numbers
    // take two bytes each, the one before them a single byte.
    EXPECT_EQ(hexOf(Packet_s2c_HuntBird_Kill{HuntBirdResult::Ok, 3, 1, 400241, 1, 2, 0, 10}),
              hex("00 03 01 711b0600 01 0200 0000 0a00"));
    EXPECT_EQ(hexOf(Packet_c2s_HuntBird_KILL{2, 7}), hex("02 07"));
    EXPECT_EQ(hexOf(Packet_c2s_BuyItem{400241, 3}), hex("711b0600 03000000"));
    // These three messages are pinned by their numbers alone, which both ends must agree on.
    EXPECT_EQ(Packet_c2s_Req_Reflesh::MESSAGE, 6473);
    EXPECT_EQ(Packet_c2s_huntbirds_req_all::MESSAGE, 6474);
    EXPECT_EQ(Packet_s2c_HuntBird_AllDead::MESSAGE, 8522);
}

}  // namespace
}  // namespace ink::test
