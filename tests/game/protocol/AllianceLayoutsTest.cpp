/*
 * Pins the byte layout of the alliance messages in both directions: records to be sent are
 * compared as hex, and received bodies are written as hex and read into records. Numbers go lowest
 * byte first, and spaces in the hex only mark the fields. ROLE and the strings NAMES and TAIL
 * belong together, so a changed value in ROLE must be changed in the matching string too.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_alliance.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Nearly every field has a value of its own, so two fields that change places also change the
// bytes.
const MapRoleInfo ROLE{1, 2, 3, 4, 5, 6, 7, 8, "g", "n", 0, 9, 10, 11, 12, 13, {{14, 15}}, 16};
// After the gang flag and the name: the pet, then the alliance after the suit, and the load before the round.
const std::string NAMES = "0700 01 67 0100 6e";
// 08000000 is ROLE's alliance, while the load, 17000000, is not in ROLE and is passed to the
// packet separately.
const std::string TAIL = "0b000000 0c00 08000000 17000000 0d000000 01 0e00 0f00 10";

TEST(AllianceLayouts, AMapRoleCarriesItsAllianceAfterTheSuitAndItsLoad) {
    EXPECT_EQ(hexOf(Packet_S2C_AlliMapRoleLoginNtf{ROLE, 0x21, 0x22, 0x17}),
              hex("0100000000000000 02000000 03000000 04000000 05000000 06000000 2100 2200" + NAMES +
                  "00000000 09000000 0a00" + TAIL));

    MapRoleInfo suited = ROLE;
    suited.pet_suit_id = 0x30;
    const std::string walker = "0100000000000000 2100 2200 2300 2400 25000000" +
                               std::string("02000000 04000000 03000000 05000000 06000000") + NAMES + "30000000" + TAIL;
    // The seven bytes in front hold no count of 2: the rows run to the end of the body. The second
    // walker starts where the first ends, so one field of the wrong width would upset both.
    const auto positions = fromBytes<Packet_S2C_AlliMapRolePositions>("01 00000000 0000" + walker + walker);
    ASSERT_EQ(positions.pkOtherPlayers.size(), 2u);
    const AlliMapRolePosition& first = positions.pkOtherPlayers[0];
    EXPECT_EQ(first.carryCount, 0x17);
    EXPECT_EQ(first.walk.role.alliID, 8);
    EXPECT_EQ(first.walk.role.pet_id, 0) << "a suit stands in for the pet";
    EXPECT_EQ(first.walk.dst_y, 0x24);
    EXPECT_EQ(first.walk.role.role_hp, 3);
    // In this message 04 comes before 03, and evil_val takes the 04, so it is read ahead of
    // role_hp.
    EXPECT_EQ(first.walk.role.evil_val, 4);
    EXPECT_TRUE(fromBytes<Packet_S2C_AlliMapRolePositions>("00 00000000 0000").pkOtherPlayers.empty());
}

TEST(AllianceLayouts, ListsStopAtTheirLimitsAndTheHandInCarriesMoreOnlyOnSuccess) {
    // A refusal is the result byte alone; the three numbers follow only after Ok, where 400 is
    // 0x190 and goes out as 90010000.
    EXPECT_EQ(hexOf(Packet_s2c_AlliSubmit{AlliResult::Refused}), hex("00"));
    EXPECT_EQ(hexOf(Packet_s2c_AlliSubmit{AlliResult::Ok, AlliSubmitted{3, 400, 5}}), hex("01 0300 90010000 0500"));

    std::string seven = "07";
    // Each row is a one-byte number and a two-byte count, so task 3 becomes 03 0300. The literal 0
    // before the count limits this pattern to single digits.
    for (int task = 1; task <= 7; ++task) seven += fmt::format("{:02x} 0{}00", task, task);
    const auto tasks = fromBytes<Packet_s2c_AlliGetTasks>(seven);
    ASSERT_EQ(tasks.tasks.size(), MAX_ALLI_TASK_COUNT);
    EXPECT_EQ(tasks.tasks[1].count, 2);

    // The first sixteen bytes are fields this test leaves at zero. 2c010000 is 0x12c, or 300, and
    // 0000 is the number of guards.
    const auto scene = fromBytes<Packet_s2c_AlliInfo>(zeros(16) + "2c010000 0000 05000000");
    EXPECT_EQ(scene.itemCount, 300);
    EXPECT_TRUE(scene.guards.empty());
    EXPECT_EQ(scene.alliance_fight_remaining_time, 5) << "read straight after an empty guard list";
}

TEST(AllianceLayouts, TheMaterialReplyRanksGangsBeforeTheExitCount) {
    // Store 900, points 40, share 0.5 and 1, allowed, one gang (7, "Lan", 120), two exits.
    const auto material = fromBytes<Packet_s2c_AlliGetMaterial>(
        "01 84030000 28000000 000000000000e03f 000000000000f03f 01 01 07000000 0300 4c616e 78000000 0200");
    EXPECT_EQ(material.curItemCount, 900);
    EXPECT_EQ(material.leftRobCount, 40);
    // Shares travel as eight-byte doubles, lowest byte first: 0.5 is 0x3fe0000000000000 and so
    // ends in e03f.
    EXPECT_EQ(material.curRatio, 0.5);
    EXPECT_EQ(material.isAllow, 1);
    ASSERT_EQ(material.gangs.size(), 1u);
    EXPECT_EQ(material.gangs[0].gangName, "Lan");
    EXPECT_EQ(material.gangs[0].robCount, 120);
    // This count follows the gang list, so it reads as 2 only if the gang's row, with its name of
    // variable length, was consumed exactly.
    EXPECT_EQ(material.exitTimes, 2);

    // The seal's outcome names two roles and the alliance that won.
    const AlliSealLeader leader{1, 2, {3, 4, "a"}, 5, 6, {7, 8, "b"}, 9};
    // The widths differ by field: 1 and 5 take eight bytes, 4 and 8 take two, and the other
    // numbers four.
    EXPECT_EQ(hexOf(Packet_s2c_AlliUpdateQueryLeader{leader}),
              hex("0100000000000000 02000000 03000000 0400 0100 61 0500000000000000 06000000 07000000 0800 0100 62 "
                  "09000000"));
    EXPECT_EQ(hexOf(Packet_s2c_AlliSealStatusQuery{2}), hex("02000000"));
}

// The flat records with the most fields: a fight between players after its result, the seal's outcome for the player
// with the money before the items, and the requests that carry a body.
TEST(AllianceLayouts, AFightBetweenPlayersAndTheSealResultKeepTheirOrder) {
    const auto fight = fromBytes<Packet_s2c_AlliPkPlayer>(
        "01 02 0900000000000000 0a00000000000000 0b00000000000000 32 00 1400 1500 1600 1700 0300 0000 2c010000");
    EXPECT_TRUE(fight.result == AlliResult::Ok);
    EXPECT_EQ(fight.fight.reportID, 9);
    EXPECT_EQ(fight.fight.atkRoleID, 10);
    EXPECT_EQ(fight.fight.defRoleID, 11);
    EXPECT_EQ(fight.fight.atkLife, 50);
    EXPECT_EQ(fight.fight.defLife, 0);
    EXPECT_EQ(fight.fight.atkPosX, 0x14);
    EXPECT_EQ(fight.fight.defPosY, 0x17);
    EXPECT_EQ(fight.fight.atkItemCount, 3);
    EXPECT_EQ(fight.fight.sceneItemCount, 300);

    // Winner (1, 2, "a") of alliance 3 and gang "G", the second role (4, 5, "b"); rank 6, 2.5 money, 7 prestige,
    // one item (8, quality 9, 10 of it).
    const auto result = fromBytes<Packet_s2c_AlliSealEndRoleNtf>(
        "0c000000 01000000 0200 0100 61 03000000 0100 47 04000000 0500 0100 62 06000000 0000000000000440 07000000 "
        "0100 08000000 09000000 0a000000");
    EXPECT_EQ(result.outcome.hero_id, 12);
    EXPECT_EQ(result.outcome.winner.name, "a");
    EXPECT_EQ(result.outcome.win_alliance_id, 3);
    EXPECT_EQ(result.outcome.win_gang_name, "G");
    EXPECT_EQ(result.outcome.killer.innerForceLevel, 5);
    EXPECT_EQ(result.my_rank, 6);
    // 0000000000000440 is the double 2.5; read as an integer it would make no sensible amount.
    EXPECT_EQ(result.money, 2.5);
    EXPECT_EQ(result.prestige, 7);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].count, 10);

    // The way of entering is a single byte, while the task in the reward request below takes four.
    EXPECT_EQ(hexOf(Packet_c2s_AlliEnter{4, AlliEnterWay::SentHomeAfterDefeat}), hex("04000000 02"));
    EXPECT_EQ(hexOf(Packet_c2s_AlliPkNpc{2, 7}), hex("02000000 07000000"));
    // 0x0102 has two different bytes, so the expected 0201 also proves the byte order.
    EXPECT_EQ(hexOf(Packet_c2s_AlliPkPlayer{0x0102}), hex("0201000000000000"));
    EXPECT_EQ(hexOf(Packet_c2s_AlliGetReward{AllianceTask::Enemies}), hex("02000000"));
}

}  // namespace
}  // namespace ink::test
