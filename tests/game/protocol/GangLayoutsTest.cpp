/*
 * Checks the byte layouts of the gang requests, of the lists sent in chunks, of replies whose
 * counts and names have limits, and of the gang events. Encoded messages are compared with hex
 * text, and decoding goes through readBytes. Many text fields are a two-byte length followed by a
 * fixed number of bytes filled up with zeros, so their expected form is hex text plus zeros(n),
 * where n is the padding in bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Takes raw bytes and not spaced hex text: callers convert with bytesOf first, which lets them
// append filler such as 26 letters without spelling it out in hex.
template <typename Record>
Record readBytes(const std::string& bytes) {
    ProtocolPacket packet(Record::MESSAGE, bytes);
    return readRecord<Record>(packet);
}

TEST(GangLayouts, TextsOfRequestsTakeTheirWholeFieldsWhateverTheirLength) {
    // A name of 4 bytes and a flag of 3: 2 + 18 + 4 + 2 + 3 + 4 bytes.
    const std::string create = hexOf(Packet_C2S_CreateGang{"abcd", 7, "\xe6\xbe\x9c", 2});
    // The four-letter name is padded with 14 zeros to 18 bytes, whereas the flag, a single UTF-8
    // character of three bytes (e6be9c), fills its field and gets no padding.
    EXPECT_EQ(create, hex("0400 61626364") + zeros(14) + hex("07000000 0300 e6be9c 02000000"));
    EXPECT_EQ(create.size() / 2, 33u);

    EXPECT_EQ(hexOf(Packet_C2S_GangAlterDeclear{"hi"}), hex("0200 6869") + zeros(58));
    // An empty text still takes its length and the whole 60-byte field, 62 bytes together.
    EXPECT_EQ(hexOf(Packet_C2S_GangAlterDeclear{""}).size() / 2, 62u);
    // The board travels with its length alone.
    EXPECT_EQ(hexOf(Packet_C2S_GangAlterBoardcast{"hi"}), hex("0200 6869"));
    EXPECT_EQ(hexOf(Packet_C2S_GangPageList{{3, 9}}), hex("0200 03000000 09000000"));
    EXPECT_EQ(hexOf(Packet_C2S_gangDismiss{0x0102030405}), hex("0504030201000000"));
    EXPECT_EQ(hexOf(Packet_c2s_GangContriByMoney{3}), hex("03"));
    EXPECT_EQ(hexOf(Packet_c2s_GangContrisGold{3}), hex("03000000"));
}

TEST(GangLayouts, RowsOfTheChunkedListsHaveTheirWidths) {
    // There are two hex digits to a byte. A row with empty texts shows the full width because its
    // text fields are padded, and that fixed width is what lets a chunk be split into rows.
    const auto widthOf = [](auto row) { return hexOf(row).size() / 2; };
    EXPECT_EQ(widthOf(Gang_Info{}), 29u);
    EXPECT_EQ(widthOf(GangMemberRecord{}), 61u);
    EXPECT_EQ(widthOf(GangApplicantRecord{}), 48u);
    EXPECT_EQ(widthOf(GangContriRecord{}), 51u);
    EXPECT_EQ(widthOf(Gang_Page_Info{}), 17u);

    // Each chunk's rows run to the end of its body, whatever its header's length says.
    const auto empty = readBytes<Packet_S2C_Gang_Seg_GangInfos>(bytesOf("01 00000000 0500"));
    // The header's last two bytes say 5 although nothing follows. In the page chunk below they say
    // 0 although a 17-byte row follows, and that row is still read.
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_TRUE(empty.header.isLast());
    const auto page = readBytes<Packet_S2C_Gang_Seg_GangPageInfos>(
        bytesOf("00 0e000000 0000 07000000 03000000 0100 41 0000 10270000"));
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_FALSE(page.header.isFirst());
    EXPECT_EQ(page.rows[0].gang_flag, "A");
    EXPECT_EQ(page.rows[0].gang_contris, 10000);

    // A name field keeps the bytes that its length names.
    const auto member = readBytes<Packet_S2C_Gang_Seg_MemberInfo>(
        bytesOf("01 00000000 0000 0900000000000000 0200 6162 6364") + std::string(26, 'x') +
        bytesOf("03000000 28000000 0a000000 e8030000 3c000000 01"));
    // The row adds up to 61 bytes: 8 for the id, 2 for the length, 30 for the name field, five
    // four-byte numbers and one byte. The name field holds abcd and 26 x, yet the length of 2
    // keeps just ab, and position 3 shows that all 30 bytes were passed over.
    ASSERT_EQ(member.rows.size(), 1u);
    EXPECT_EQ(member.rows[0].name, "ab");
    EXPECT_EQ(member.rows[0].position, 3);
    EXPECT_EQ(member.rows[0].isonline, 1);
}

TEST(GangLayouts, CountsAndNamesOfRepliesAreCapped) {
    std::string skills = bytesOf("01000000 02000000 03000000 04000000 fa00");
    for (int pair = 0; pair < 250; ++pair) skills += bytesOf("05000000 06000000");
    EXPECT_EQ(readBytes<Packet_S2C_Gang_SkillInfos>(skills).skills.size(), MAX_GANG_SKILL_COUNT);

    std::string bosses = bytesOf("01000000 78000000");
    for (int entry = 0; entry < 120; ++entry) bosses += bytesOf("d1070000 10000000");
    EXPECT_EQ(readBytes<Packet_s2c_GangBossInfo>(bosses).boss.size(), MAX_GANG_BOSS_COUNT);

    // A sender that writes no more entries than the cap, whatever its count says, is read in whole.
    std::string cappedSkills = bytesOf("01000000 02000000 03000000 04000000 fa00");
    // The count fa00 still says 250 with only 200 pairs behind it, so a reader that went by the
    // count alone would run past the end of the packet.
    for (int pair = 0; pair < 200; ++pair) cappedSkills += bytesOf("05000000 06000000");
    const auto skillsRead = readBytes<Packet_S2C_Gang_SkillInfos>(cappedSkills);
    EXPECT_EQ(skillsRead.skills.size(), MAX_GANG_SKILL_COUNT);
    EXPECT_EQ(skillsRead.def_skill, 4);
    std::string cappedBosses = bytesOf("01000000 78000000");
    for (int entry = 0; entry < 100; ++entry) cappedBosses += bytesOf("d1070000 10000000");
    EXPECT_EQ(readBytes<Packet_s2c_GangBossInfo>(cappedBosses).boss.size(), MAX_GANG_BOSS_COUNT);

    // A scorer's name is cut at 30 bytes, and a declaration at 60.
    const auto scored =
        readBytes<Packet_s2c_GangBossScoreUpdate>(bytesOf("d1070000 05000000 01 e8030000 2800") + std::string(40, 'n'));
    // The length 2800 is 40 and all 40 letters are present, so the cut comes from the limit.
    EXPECT_EQ(scored.scorer, std::string(30, 'n'));
    EXPECT_EQ(readBytes<Update_Gang_Declare>(bytesOf("4600") + std::string(70, 'd')).sDeclare, std::string(60, 'd'));
    // Here the length ffff has no bytes behind it, so the read throws: the limit does not turn
    // every bad length into a short name.
    EXPECT_THROW(readBytes<Packet_s2c_GangBossCallUpdate>(bytesOf("d1070000 ffff")), WireError);

    // The flag change's result alone is 16 bits.
    EXPECT_EQ(readBytes<Packet_S2C_GangChangeFlagResult>(bytesOf("0201")).result, 0x0102);
    EXPECT_EQ(hexOf(Packet_S2C_GangAlterDeclear{{GangResult::GANG_ERR_NO_PERMISSION}}), hex("05"));
}

TEST(GangLayouts, TheDetailsAndTheAcceptedMemberFollowTheirOrder) {
    const Packet_S2C_Gang_Info_Detial details{.gang_id = 7,
                                              .contris = 50,
                                              .member_count = 3,
                                              .total_count = 30,
                                              .rank = 2,
                                              .gang_name = "g",
                                              .owner_name = "o",
                                              .alliID = 1,
                                              .declear = "d",
                                              .icon_id = 4,
                                              .flag_str = "f",
                                              .gangBossID = 9};
    // One-letter texts reveal the field sizes: a letter with 17, 29, 59 or 2 zeros makes fields of
    // 18, 30, 60 and 3 bytes. The leading 00 is a field that details leaves unset.
    EXPECT_EQ(hexOf(details), hex("00 07000000 32000000 03000000 1e000000 02000000 0100 67") + zeros(17) +
                                  hex("0100 6f") + zeros(29) + hex("01000000 0100 64") + zeros(59) +
                                  hex("04000000 0100 66 0000 09000000"));

    // A refusal may carry no member.
    EXPECT_FALSE(readBytes<Packet_S2C_Gang_Agree>(bytesOf("08")).member);
    const Packet_S2C_Gang_Agree accepted{GangResult::GANG_OK, GangMemberRecord{.charac_id = 5, .name = "m"}};
    EXPECT_EQ(readBytes<Packet_S2C_Gang_Agree>(bytesOf(hexOf(accepted))).member->name, "m");
}

// The gang events carried by the chat packet, field by field: a name field is its length and a fixed width.
TEST(GangLayouts, TheBroadcastsCarriedByTheChatPacketFollowTheirOrder) {
    // An id of 5 and the name m: 8 + 2 + 30 = 40 bytes, shared by the events that open with a
    // role.
    const std::string player = hex("0500000000000000 0100 6d") + zeros(29);
    const std::string gang = hex("0100 67") + zeros(17), flag = hex("0100 66") + zeros(2);
    EXPECT_EQ(hexOf(Update_Gang_Create{.gang_id = 7,
                                       .creator = "c",
                                       .creator_if_lvl = 15,
                                       .gang_name = "g",
                                       .icon_id = 4,
                                       .flag = "f",
                                       .creatorInnerForceRound = 2}),
              hex("07000000 0100 63") + zeros(29) + hex("0f00") + gang + hex("04000000") + flag + hex("02000000"));
    EXPECT_EQ(hexOf(Update_Gang_Exit{5, "m"}), player);
    EXPECT_EQ(hexOf(Update_Gang_Apply{5, "m", 30, 1000}), player + hex("1e000000 e8030000"));
    // The player piece cannot be used here, since the gang's id, name and flag stand between the
    // role's id and its name.
    EXPECT_EQ(hexOf(Update_Gang_Agree{.charac_id = 5,
                                      .gang_id = 7,
                                      .gang_name = "g",
                                      .flag = "f",
                                      .charac_name = "m",
                                      .position = 6,
                                      .level = 30,
                                      .contribution = 8,
                                      .fightable = 9,
                                      .logout_time = 10,
                                      .isonline = 1}),
              hex("0500000000000000 07000000") + gang + flag + hex("0100 6d") + zeros(29) +
                  hex("06000000 1e000000 08000000 09000000 0a000000 01"));
    EXPECT_EQ(hexOf(Update_Gang_DismissMember{5, "m", 6, "o"}), player + hex("0600000000000000 0100 6f") + zeros(29));
    EXPECT_EQ(hexOf(Update_Gang_TransPosition{5, "n", 15, 6, "o", 16, 3, 2}),
              hex("0500000000000000 0100 6e") + zeros(29) + hex("0f00 0600000000000000 0100 6f") + zeros(29) +
                  hex("1000 0300000000000000 02000000"));
    EXPECT_EQ(hexOf(Update_Gang_LevelInc{500}), hex("f4010000"));
    EXPECT_EQ(hexOf(Update_Gang_Board{"xyz"}), hex("0300 78797a"));
    // The flag comes before the gang's name here, the reverse of the create and agree events.
    EXPECT_EQ(hexOf(Update_Gang_AgreeAll{7, 4, "f", "g"}), hex("07000000 04000000") + flag + gang);
    EXPECT_EQ(hexOf(Update_Gang_Dismiss{7, 3, 1, "o", 15, "g", 2}),
              hex("07000000 03000000 01 0100 6f") + zeros(29) + hex("0f00") + gang + hex("02000000"));
    // The 20 takes four bytes here (14000000), while the 15 in the create event takes two (0f00).
    EXPECT_EQ(hexOf(Update_Gang_Invist{7, "g", "i", 20, 2}),
              hex("07000000") + gang + hex("0100 69") + zeros(29) + hex("14000000 02000000"));
}

}  // namespace
}  // namespace ink::test
