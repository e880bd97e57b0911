/*
 * Checks the replies about instances, hang-up runs and teams in both directions. What follows in a
 * reply often depends on something read earlier, such as a result, a page offset or a count, and
 * the tests vary that one value while the rest stays the same. Paged lists share a header of seven
 * bytes: a flag, a four-byte offset and two more bytes.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// The offset alone decides: at 0 one more byte stands between the header and the runs, at 9 it is
// gone, while the run's own bytes do not change.
TEST(InstanceLayouts, OnlyTheFirstPageOfHangUpRunsHasTheExtraByte) {
    Packet_S2C_HangUpDataNtf page{.reward = {{.money = 2, .exp = 3, .items = {{4, 5, 6}}}}};
    const std::string run = hex("02000000 03000000 0100 04000000 0500 0600");
    EXPECT_EQ(hexOf(page), hex("01 00000000 0000 00") + run);
    page.header.offset = 9;
    EXPECT_EQ(hexOf(page), hex("01 09000000 0000") + run);
}

// The gains are set in the struct from the start, so it is the writer that leaves them out for
// Lost and sends them once the result is Won.
TEST(InstanceLayouts, GainsFollowOnlyASuccess) {
    Packet_S2C_SingleInstanceFightResult fight{InstanceFightResult::Lost, 7, 1, 2, {{3, 4}}};
    EXPECT_EQ(hexOf(fight), hex("01 0700000000000000"));
    fight.result = InstanceFightResult::Won;
    EXPECT_EQ(hexOf(fight), hex("02 0700000000000000 01000000 02000000 01 03000000 04000000"));
    // A win with 12 heroes lists the first 9, as many as a formation holds.
    std::string twelve = "\2" + std::string(8, '\7') + std::string(8, '\0') + "\x0c";
    // Building the string from a list of characters keeps the zero bytes, at which a plain literal
    // would be cut short. Each hero is a four-byte id and a four-byte 5.
    for (char hero = 1; hero <= 12; ++hero) twelve += std::string{hero, 0, 0, 0, 5, 0, 0, 0};
    const auto many = decode<Packet_S2C_SingleInstanceFightResult>(ProtocolPacket(fight.MESSAGE, twelve));
    ASSERT_EQ(many.hero.size(), 9U);
    EXPECT_EQ(many.hero.back().hero_id, 9);
    EXPECT_EQ(hexOf(Packet_S2C_HangUpAccResult{HangUpAcceleration::Refused, 1, 2, 3, 4}), "01");
    EXPECT_EQ(hexOf(Packet_S2C_HangUpAccResult{HangUpAcceleration::RESULT_OK, 1, 2, 3, 4}),
              hex("00 01000000 02000000 03000000 0400"));
}

TEST(InstanceLayouts, TeamsAndMembersHaveOneByteNameLengths) {
    EXPECT_EQ(hexOf(InstanceTeamEntry{1, 2, 3, "A", 4, 5, 6, TeamJoinCondition::SameGang, 7}),
              hex("0100000000000000 02000000 03 01 41 0400 05000000 06000000 02 07000000"));
    EXPECT_EQ(hexOf(InstanceTeamMembers{9, {{1, 2, 3, 4, 5, "A", 6}}}),
              hex("0900000000000000 01 01 0200000000000000 03000000 04000000 0500 01 41 06000000"));
    // A team's new size comes signed, where the lobby's list sends its sizes unsigned.
    EXPECT_EQ(fromBytes<Packet_S2C_TeamChangedNtf>("0100000000000000 ff").member_count, -1);
    // The byte ff is 255 here, while the same byte in the notice above gives -1, so the two fields
    // cannot share a type.
    EXPECT_EQ(fromBytes<Packet_S2C_EnterTeamInstanceResult>("01 00000000 0000 0100 0100000000000000 02000000 ff 00 "
                                                            "0400 05000000 06000000 00 07000000")
                  .team.at(0)
                  .memberCount,
              255);
}

// The team page announces 2 entries but holds one: the count covers the whole list, so the reader
// must go by the end of the bytes.
TEST(InstanceLayouts, PagesAreReadToTheirEndWhateverTheirPlaceInTheSeries) {
    // A later page of the open teams still carries the list's count before its entries.
    const std::string team = "0100000000000000 02000000 03 01 41 0400 05000000 06000000 02 07000000";
    const auto later = fromBytes<Packet_S2C_EnterTeamInstanceResult>("00 01000000 0000 0200 " + team);
    EXPECT_EQ(later.count, 2);
    ASSERT_EQ(later.team.size(), 1U);
    EXPECT_EQ(later.team[0].name, "A");
    EXPECT_EQ(later.team[0].innerForceRound, 7);

    // A run that won no items ends at its count, and the next run follows at once.
    const auto runs = fromBytes<Packet_S2C_HangUpDataNtf>(
        "01 05000000 0000 02000000 03000000 0000 08000000 09000000 0100 04000000 0500 0600");
    ASSERT_EQ(runs.reward.size(), 2U);
    EXPECT_TRUE(runs.reward[0].items.empty());
    EXPECT_EQ(runs.reward[1].money, 8);
    ASSERT_EQ(runs.reward[1].items.size(), 1U);
    EXPECT_EQ(runs.reward[1].items[0].quality, 6);

    // A page of cleared instances may hold none.
    EXPECT_TRUE(fromBytes<Packet_S2C_GetCompletedInstanceResult>("01 00000000 0000").list.empty());
}

// The name is five letters over the limit. The reader keeps the first MAX_ACCOUNT_NAME_LEN but has
// to consume them all, or the leftover letters would be taken for the level and the report id. The
// report id comes last, so it shows a shift in either field before it.
TEST(InstanceLayouts, AnOverlongStrategyNameDoesNotShiftTheFieldsAfterIt) {
    ProtocolPacket packet;
    std::string name(MAX_ACCOUNT_NAME_LEN + 5, 'x');
    std::int16_t level = 12;
    ReportID report = 77;
    Wire wire = Wire::writer(packet);
    wire.text(name);
    wire(level, report);

    const auto entry = readRecord<StrategyEntry>(packet);
    EXPECT_EQ(entry.name, std::string(MAX_ACCOUNT_NAME_LEN, 'x'));
    EXPECT_EQ(entry.report_id, report);
}

}  // namespace
}  // namespace ink::test
