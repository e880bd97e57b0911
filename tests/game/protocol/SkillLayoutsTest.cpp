/*
 * Pins the bytes of the skill messages by encoding filled structs and comparing the hex. Numbers
 * go out little-endian, so skill 600017 (0x0927d1) appears as d1270900.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

TEST(SkillLayouts, SlotsTravelAsIndexesAndAreHeldAsBits) {
    EXPECT_EQ(hexOf(Packet_C2S_SkillEquipNtf{7, 600017, SkillSlot::Third}), hex("07000000 d1270900 02"));
    EXPECT_EQ(hexOf(Packet_C2S_SkillMovePosNtf{7, SkillSlot::First, SkillSlot::Third}), hex("07000000 00 02"));
    EXPECT_EQ(hexOf(Packet_C2S_SkillUnEquipNtf{7, SkillSlot::Second}), hex("07000000 01"));
    LearntSkill skill{.model_id = 600017, .hero_id = 7, .level = 3, .learn_time = 9};
    skill.pos.add(SkillSlot::First);
    skill.pos.add(SkillSlot::Third);
    // Slots First and Third set bits 0 and 2, giving the single byte 05, while the requests above
    // send Third as index 02. The length 17 counts the record alone, 4 + 4 + 1 + 4 + 4, without
    // the seven-byte header.
    EXPECT_EQ(hexOf(Packet_S2C_SkillAllInfo{{.is_end = 1, .offset = 0, .data_len = 17}, {skill}}),
              hex("01 00000000 1100  d1270900 07000000 05 03000000 09000000"));
}

TEST(SkillLayouts, TheSkillIdWidensForTheFastLevelUp) {
    EXPECT_EQ(hexOf(Packet_C2S_SkillLevelUp{7, 600017}), hex("07000000 d1270900"));
    // Here the skill id takes eight bytes, so the same 600017 gains four zero bytes.
    EXPECT_EQ(hexOf(Packet_C2S_SkillFastLevelUp{7, 600017}), hex("07000000 d127090000000000"));
    EXPECT_EQ(hexOf(Packet_c2s_SkillDelete{7, 600017}), hex("07000000 d1270900"));
    // The book is named by its item id, as wide as every item id.
    EXPECT_EQ(hexOf(Packet_C2S_SkillBookStudy{.hero_id = 7, .skill_book_id = 0x0102030405}),
              hex("07000000 0504030201000000"));
    EXPECT_EQ(hexOf(Packet_c2s_SubSkillScrollReplace{7, 600291, 600001}), hex("07000000 e3280900 c1270900"));
}

// The final 3 takes four bytes in the plain reply and one in the fast reply, which also inserts a
// double before its tail: 1.5 is 3ff8000000000000, written from its low byte up.
TEST(SkillLayouts, TheLevelUpRepliesEndInTailsOfTheirOwn) {
    EXPECT_EQ(hexOf(Packet_S2C_SkillLevelUpRet{SkillResult::Done, 7, 600017, 136, 1, 2, 3}),
              hex("00 07000000 d1270900 88000000 01000000 02 03000000"));
    EXPECT_EQ(hexOf(Packet_S2C_SkillFastLevelUpRet{SkillResult::Done, 7, 600017, 80, 1.5, 1, 2, 3}),
              hex("00 07000000 d1270900 50000000 000000000000f83f 01000000 02 03"));
}

}  // namespace
}  // namespace ink::test
