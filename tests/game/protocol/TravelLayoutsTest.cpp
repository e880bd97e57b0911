#include <gtest/gtest.h>

#include "game/formulas/travelBoard.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/protocol/protocol_s2c_travel.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Cells of the sample board: 3 is empty, 7 a meditation seat, 11 a boss (5 is an inn).
constexpr int EMPTY = 3, SEAT = 7, BOSS = 11;

// A cell's length comes from its type in the rule table: most cells are their id alone, and only the three kinds with a
// holder or a boss carry a record after it.
TEST(TravelLayouts, ACellIsAsLongAsItsTypeInTheTableMakesIt) {
    const auto page = fromBytes<Packet_S2C_Travel_GetGridsInfo>(
        "00 00000000 0000"
        " 03"
        " 0b 07000000 32 02"
        " 07 0200 6162 e9030000 0c00 03000000 2c010000 05000000 02"
        " 05 0000 0000 00000000 00000000 204e0000");
    ASSERT_EQ(page.info.size(), 4u);
    EXPECT_FALSE(page.header.isLast());
    EXPECT_EQ(page.info[0].grid_id, EMPTY);
    EXPECT_EQ(page.info[0].grid_type, TravelCell::GRID_NULL);
    EXPECT_FALSE(page.info[0].boss_info || page.info[0].inn_info || page.info[0].meditation_info);

    ASSERT_TRUE(page.info[1].boss_info);
    EXPECT_EQ(page.info[1].grid_id, BOSS);
    EXPECT_EQ(page.info[1].boss_info->allDeadPlayerCnt, 7);
    EXPECT_EQ(page.info[1].boss_info->bloodRate, 50);
    EXPECT_EQ(page.info[1].boss_info->boss_id, 2);

    const MeditationInfo& seat = page.info[2].meditation_info.value();
    EXPECT_EQ(page.info[2].grid_id, SEAT);
    EXPECT_EQ(seat.name, "ab");
    EXPECT_EQ(seat.hero, 1001);
    EXPECT_EQ(seat.innerForceLvl, 12);
    EXPECT_EQ(seat.innerForceRound, 3);
    EXPECT_EQ(seat.leftTime, 300);
    EXPECT_EQ(seat.atkCDLeftTime, 5);
    EXPECT_EQ(seat.rate, 2);

    EXPECT_EQ(page.info[3].inn_info->buyCost, 20000);
    EXPECT_TRUE(page.info[3].inn_info->name.empty());

    // A free seat has no times, whatever the wire held.
    const auto freeSeat =
        fromBytes<Packet_S2C_Travel_UpdateGridsInfo>("07 0000 00000000 0000 00000000 2c010000 05000000 01");
    EXPECT_EQ(freeSeat.grid_info.meditation_info->leftTime, 0);
    EXPECT_EQ(freeSeat.grid_info.meditation_info->atkCDLeftTime, 0);

    // An id that the table lacks has no known length: the message is refused rather than read from the wrong bytes.
    EXPECT_THROW(fromBytes<Packet_S2C_Travel_UpdateGridsInfo>("63"), WireError);
    EXPECT_THROW(fromBytes<Packet_S2C_Travel_UpdateGridsInfo>("00"), WireError);
    // A page that ends after its header is an empty, and here the last, page.
    const auto empty = fromBytes<Packet_S2C_Travel_GetGridsInfo>("01 3c000000 0000");
    EXPECT_TRUE(empty.info.empty());
    EXPECT_TRUE(empty.header.isLast());
}

// The log's parts follow a mask in the order of their bits, and a gain's fields follow a mask of their own. Bit 10 of
// a gain is named but carries nothing.
TEST(TravelLayouts, AnEventCarriesOnlyThePartsItsMasksName) {
    const auto bare = fromBytes<Packet_S2C_Travel_GetTravelEvents>("01 00000000 0000 80969800 03 05 0000");
    ASSERT_EQ(bare.info.size(), 1u);
    EXPECT_EQ(bare.info[0].time, 10'000'000);
    EXPECT_FALSE(bare.info[0].res || bare.info[0].player || bare.info[0].inn || bare.info[0].report ||
                 bare.info[0].boss_id);

    const auto full = fromBytes<Packet_S2C_Travel_GetTravelEvents>(
        "01 00000000 0000"
        " 01000000 0b 14 1f00"
        "  8305 88130000 02000000 0100 04 03000000 0000"  // money, gold, crystals, empty items, bit 10
        "  0100 78 0900 05000000"                         // a player
        "  01000000 02000000 03000000 04000000"           // an inn's money
        "  01 2a00000000000000"                           // a fight
        "  02");                                          // a boss
    const TravelEventInfo& event = full.info.at(0);
    EXPECT_EQ(event.type, 20);
    const TravelResource& gains = event.res.value();
    EXPECT_EQ(gains.money, 5000);
    EXPECT_EQ(gains.gold, 2);
    EXPECT_FALSE(gains.ant) << "a clear bit is absent, not 0";
    ASSERT_TRUE(gains.crystals && gains.items);
    EXPECT_EQ(gains.crystals->at(0).type, 4);
    EXPECT_EQ(gains.crystals->at(0).count, 3);
    EXPECT_TRUE(gains.items->empty());
    EXPECT_EQ(event.player->name, "x");
    EXPECT_EQ(event.player->innerForceRound, 5);
    EXPECT_EQ(event.inn->passMoney, 4);
    EXPECT_EQ(event.report->fightReport, 42);
    EXPECT_EQ(event.boss_id, 2);
    EXPECT_FALSE(gains.subSkillScore);
    EXPECT_TRUE(gains.subSkillScroll.sent) << "bit 10 is kept, though nothing follows it";
    EXPECT_EQ(full.info.size(), 1u) << "bit 10 reads nothing, so nothing is left over";
}

TEST(TravelLayouts, AMeditationWithoutAFightEndsAfterTwoBytes) {
    const auto free = fromBytes<Packet_S2C_Travel_Meditation>("00 ff");
    EXPECT_FALSE(free.fight_report);
    EXPECT_EQ(fromBytes<Packet_S2C_Travel_Meditation>("00 01 0900000000000000").fight_report, 9);
    EXPECT_EQ(hexOf(Packet_S2C_Travel_BossDeadNtf{"a", 3, 1, BOSS, 7, 2}),
              hex("0100 61 0300 01000000 0b 0700000000000000 02"));
    EXPECT_EQ(hexOf(Packet_S2C_Travel_GetTravelInfo{{20, 4, {4}, 3, 0, 1, 2}}), hex("14 04 0400 0300 00 0100 0200"));
}

TEST(TravelLayouts, RequestsCarryTheirFewFields) {
    EXPECT_EQ(Packet_C2S_EnterTravel::MESSAGE, 5564);
    EXPECT_EQ(Packet_C2S_Travel_DoubleMeditation::MESSAGE, 5582);
    EXPECT_EQ(Packet_S2C_Travel_Enter::MESSAGE, 7612);
    EXPECT_EQ(Packet_S2C_Travel_DoubleMeditationReward::MESSAGE, 7636);
    EXPECT_EQ(hexOf(Packet_C2S_Travel_GetGridInfo{1, 60}), hex("01 3c"));
    EXPECT_EQ(hexOf(Packet_C2S_Travel_RobGoods{5'000'000'001}), hex("01f2052a01000000"));
    EXPECT_EQ(hexOf(Packet_C2S_Travel_AtkBoss{TravelBossAttack::Forced}), "02");
}

}  // namespace
}  // namespace ink::test
