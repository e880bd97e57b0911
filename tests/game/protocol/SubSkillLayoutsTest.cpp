#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

template <typename Message>
Message fromHex(std::string_view spaced) {
    const std::string digits = hex(spaced);
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    }
    return decode<Message>(ProtocolPacket(Message::MESSAGE, bytes));
}

// Model ids and counts are 16 bits in requests, while the hero and skill are 32.
TEST(SubSkillLayouts, RequestsCarryNarrowModelsAndCounts) {
    EXPECT_EQ(hexOf(Packet_c2s_SubSkillScrollExchange{702, 3}), hex("be02 0300"));
    EXPECT_EQ(hexOf(Packet_c2s_SubSkillScrollEquip{702, 100000, 600291}), hex("be02 a0860100 e3280900"));
    EXPECT_EQ(hexOf(Packet_c2s_SubSkillScrollUnequip{100000, 600291, 2}), hex("a0860100 e3280900 0200"));
    EXPECT_EQ(hexOf(Packet_c2s_SubSkillQuery{100000, 600291}), hex("a0860100 e3280900"));
}

// The held list has no count: six-byte records to the end of the body. The slot query counts its pairs in a byte,
// each pair a byte and a 32-bit model.
TEST(SubSkillLayouts, RepliesReadHeldStonesToTheEndAndSlotsByCount) {
    EXPECT_THAT(fromHex<Packet_s2c_SubSkillScrollInfo>("be02 05000000 0100 07000000").scrolls,
                ElementsAre(FieldsAre(702, 5), FieldsAre(1, 7)));
    EXPECT_THROW(fromHex<Packet_s2c_SubSkillScrollInfo>("be02 05000000 01"), WireError);

    EXPECT_EQ(hexOf(Packet_s2c_SubSkillQuery{SubSkillResult::Done, 100000, 600291, {{1, 605}, {3, 801}}}),
              hex("01 a0860100 e3280900 02 01 5d020000 03 21030000"));
    EXPECT_EQ(hexOf(Packet_s2c_SubSkillScrollSell{SubSkillResult::Done, 70000}), hex("01 70110100"));
}

}  // namespace
}  // namespace ink::test
