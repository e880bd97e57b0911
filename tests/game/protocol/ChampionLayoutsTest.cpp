/*
 * Pins the byte layout of the champion tournament's messages with literal hex. readHex() turns
 * spaced hex into a record, and hexOf() turns a record back, so a layout can be checked in both
 * directions. Besides the order and width of fields, the tests fix what happens when a list's
 * count exceeds its limit: a list in the middle of a message is read to its end and trimmed, while
 * a list that ends the message is read only as far as it is kept.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Bytes left over after the record are no error here: "80 14 28" reads as an empty list with two
// bytes unread.
template <typename Record>
Record readHex(std::string_view spaced) {
    ProtocolPacket packet(Record::MESSAGE, bytesOf(spaced));
    return readRecord<Record>(packet);
}

TEST(ChampionLayouts, TheInfoListsMatchesThenShopItemsAfterTheFixedFields) {
    // A string is a two-byte length and its characters, so 0200 7331 is "s1". Numbers have their
    // lowest byte first: 5c030000 is 0x35C, or 860. The second line is one match after its count,
    // the third one shop item after its count.
    const std::string body =
        "0200 7331 01 0300 100e0000 5c030000 78000000 00000000 2c010000 00 "
        "01 01 04 0500 02 "
        "01 751b0600 03000000";
    const auto info = readHex<Packet_S2C_ChampionQueryChampionInfo>(body);
    EXPECT_EQ(info.serverID, "s1");
    EXPECT_EQ(info.applyedMatchID, 1);
    EXPECT_EQ(info.uploadTimes, 3);
    EXPECT_EQ(info.leftUploadTime, 3600u);
    EXPECT_EQ(info.championScore, 860u);
    EXPECT_EQ(info.promotionScore, 120u);
    EXPECT_EQ(info.cdTime, 300u);
    ASSERT_EQ(info.matchs.size(), 1u);
    EXPECT_EQ(info.matchs[0].serverStatus, ChampionStage::Promotion);
    EXPECT_EQ(info.matchs[0].roundTimes, 5);
    EXPECT_EQ(info.matchs[0].fightTimes, 2);
    ASSERT_EQ(info.items.size(), 1u);
    EXPECT_EQ(info.items[0].itemID, 400245);
    EXPECT_EQ(info.items[0].leftCount, 3);
    // The way back also covers the fields without a check of their own, such as the four zero
    // bytes between 120 and 300.
    EXPECT_EQ(hexOf(info), hex(body));

    // Eleven matches: ten are kept, and the shop items are read after the eleventh.
    std::string eleven = "0b";
    // The rows are numbered 1 to 11, so the last one kept shows which were dropped. Were reading
    // to stop after ten, the eleventh row's first byte, 0b, would be taken as the count of shop
    // items.
    for (int match = 1; match <= 11; ++match) eleven += fmt::format(" {:02x} 04 0500 02", match);
    const auto crowded = readHex<Packet_S2C_ChampionQueryChampionInfo>(
        "0200 7331 01 0300 100e0000 5c030000 78000000 00000000 2c010000 00 " + eleven + " 01 751b0600 03000000");
    ASSERT_EQ(crowded.matchs.size(), MAX_CHAMPION_MATCH_SIZE);
    EXPECT_EQ(crowded.matchs.back().matchID, 10);
    ASSERT_EQ(crowded.items.size(), 1u);
    EXPECT_EQ(crowded.items[0].itemID, 400245);
    EXPECT_EQ(crowded.items[0].leftCount, 3);
}

TEST(ChampionLayouts, PlayersAndNodesOfTheBracket) {
    // Each field has a value of its own, so two fields swapped in the layout would show in the
    // hex.
    const ChampionPlayer player{
        .playerIndex = 40, .characID = 7, .characName = "A", .potential = 30000, .serverName = "B", .heroID = 100001};
    EXPECT_EQ(hexOf(Packet_S2C_ChampionPlayersInfo{{player}}),
              hex("01 28 0700000000000000 0100 41 30750000 0100 42 a1860100"));

    const auto nodes = readHex<Packet_S2C_ChampionNodesInfo>("02 14 28 0a 14");
    ASSERT_EQ(nodes.nodes.size(), 2u);
    EXPECT_EQ(nodes.nodes[0].nodeID, 20);
    EXPECT_EQ(nodes.nodes[0].winID, 40);
    EXPECT_EQ(nodes.nodes[1].winID, 20);
    EXPECT_TRUE(readHex<Packet_S2C_ChampionNodesInfo>("80 14 28").nodes.empty()) << "a count above 127 is negative";

    // 0x21 announces 33 nodes and all 33 are there; the list keeps 32.
    std::string many = "21";
    for (int node = 1; node <= 33; ++node) many += " 01 02";
    EXPECT_EQ(readHex<Packet_S2C_ChampionNodesInfo>(many).nodes.size(), MAX_PROMOTION_PLAYER_COUNT);

    // Lists that end their reply read only the rows that are kept, whatever their counts say.
    std::string players = "21";
    // Here 33 players are announced but only 32 rows are written, so trying to read one more would
    // run out of bytes. The fights below do the same with a count of 12 and ten rows, and the shop
    // items with 51 and 50.
    for (int place = 32; place <= 63; ++place)
        players += fmt::format(" {:02x} 0700000000000000 0100 41 30750000 0100 42 a1860100", place);
    EXPECT_EQ(readHex<Packet_S2C_ChampionPlayersInfo>(players).players.size(), MAX_PROMOTION_PLAYER_COUNT);
    std::string fights = "28 29 0c";
    for (int fight = 0; fight < 10; ++fight) fights += " 28 02 64000000 0900000000000000";
    EXPECT_EQ(readHex<Packet_S2C_ChampionQueryPromotionReport>(fights).reports.size(), MAX_PROMOTION_REPORT_COUNT);
    std::string items = "0200 7331 01 0300 100e0000 5c030000 78000000 00000000 2c010000 00 00 33";
    for (int item = 0; item < 50; ++item) items += " 751b0600 03000000";
    EXPECT_EQ(readHex<Packet_S2C_ChampionQueryChampionInfo>(items).items.size(), MAX_CHAMPION_ITEMS_SIZE);
}

TEST(ChampionLayouts, NoticesOfTheRunningTournament) {
    const auto fight = readHex<Packet_S2C_ChampionEleminationPkEnd>("02 0100 41 0100 42 0900000000000000 64000000 01");
    EXPECT_TRUE(fight.fight.won());
    EXPECT_EQ(fight.fight.tarName, "B");
    EXPECT_EQ(fight.fight.reportID, 9);
    EXPECT_EQ(fight.isDead, 1);

    const auto pairing = readHex<Packet_S2C_ChampionPromotionPkEnd>("02 0a 14 0900000000000000 64000000 00");
    EXPECT_EQ(pairing.matchID, 2);
    EXPECT_EQ(pairing.nodeID, 10);
    EXPECT_EQ(pairing.winID, 20);

    // The server's name "B" comes before the character's name "A" in this notice, the reverse of
    // their order in ChampionPlayer.
    const auto champion =
        readHex<Packet_S2C_ChampionPromotionEndWinnerInfo>("01 0200 7331 0100 42 0700000000000000 0100 41 1e00 02");
    EXPECT_EQ(champion.serverName, "B");
    EXPECT_EQ(champion.characName, "A");
    EXPECT_EQ(champion.innerforceLvl, 30);

    // The two bytes 28 29 go before the count of 01, so the list starts at the fourth byte.
    const auto fights = readHex<Packet_S2C_ChampionQueryPromotionReport>("28 29 01 28 02 64000000 0900000000000000");
    ASSERT_EQ(fights.reports.size(), 1u);
    EXPECT_TRUE(fights.reports[0].attackerWon());
    EXPECT_EQ(hexOf(Packet_c2s_ChampionQueryPromotionReport{.matchID = 2, .nodeID = 5}), hex("02 05"));
}

}  // namespace
}  // namespace ink::test
