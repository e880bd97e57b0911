/*
 * Checks the suit stone messages in both directions: requests are mostly encoded and compared as
 * hex, replies mostly decoded from hex and compared by field. Malformed replies must throw
 * WireError instead of yielding a partial result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

// The message number comes from the type, so a test supplies the body alone.
template <typename Message>
Message fromHex(std::string_view spaced) {
    return decode<Message>(ProtocolPacket(Message::MESSAGE, bytesOf(spaced)));
}

// A stone travels as 16 bits, model above level; equipment as 64.
TEST(SuitStoneLayouts, RequestsCarryThePackedStoneAndTheEquipment) {
    // Model 1 and level 3 pack to 0x0103, whose low byte goes first: 03 01. The equipment id
    // exceeds 32 bits, so a narrower field would lose its upper 01.
    EXPECT_EQ(hexOf(Packet_C2S_SuitStoneInlay{{1, 3}, 5'000'000'001}), hex("0301 01f2052a01000000"));
    EXPECT_EQ(hexOf(Packet_C2S_SuitStoneUpgrade{{12, 9}, 0}), hex("090c 0000000000000000"));
    EXPECT_EQ(hexOf(Packet_C2S_SuitStoneRemove{7}), hex("0700000000000000"));
    EXPECT_EQ(hexOf(Packet_C2S_SuitStoneAdvance{{16, 0}}), hex("0010"));
    EXPECT_EQ(fromHex<Packet_C2S_SuitStoneDegrade>("ffff").stone_id.packed(), -1) << "the id survives a round trip";
}

TEST(SuitStoneLayouts, TheCrystalMaskCarriesACountForEachSetBitFromBitZeroUp) {
    EXPECT_THAT(fromHex<Packet_S2C_SuitStoneQueryCrystalResult>("0300 0a000000 14000000").crystals,
                ElementsAre(Pair(0, 10), Pair(1, 20)));
    // The mask is 0x8002, bits 1 and 15. The counts stand in bit order with no gaps for clear
    // bits, so 5 belongs to crystal 1 and 7 to crystal 15.
    EXPECT_THAT(fromHex<Packet_S2C_SuitStoneQueryCrystalResult>("0280 05000000 07000000").crystals,
                ElementsAre(Pair(1, 5), Pair(15, 7)));
    EXPECT_TRUE(fromHex<Packet_S2C_SuitStoneQueryCrystalResult>("0000").crystals.empty());
    // Two bits are set but one count follows.
    EXPECT_THROW(fromHex<Packet_S2C_SuitStoneQueryCrystalResult>("0300 0a000000"), WireError);
    EXPECT_EQ(hexOf(Packet_S2C_SuitStoneQueryCrystalResult{{{1, 5}, {15, 7}}}), hex("0280 05000000 07000000"));
}

TEST(SuitStoneLayouts, RepliesListStonesByASignedByteAndCrystalsByAnUnsignedOne) {
    EXPECT_THAT(fromHex<Packet_S2C_SuitStoneGetAllResult>("02 0001 0300 040c 0100").stones,
                ElementsAre(FieldsAre(SuitStoneId{1, 0}, 3), FieldsAre(SuitStoneId{12, 4}, 1)));
    EXPECT_TRUE(fromHex<Packet_S2C_SuitStoneGetAllResult>("00").stones.empty());
    // As a signed byte, 80 is -128; the reply is refused, not taken for an empty list.
    EXPECT_THROW(fromHex<Packet_S2C_SuitStoneGetAllResult>("80"), WireError);

    // After the count of 2, each crystal is a one-byte type and a 32-bit count, kept in wire
    // order: type 1 stays ahead of type 0.
    const auto degraded = fromHex<Packet_S2C_SuitStoneDegradeResult>("00 02 01 c8000000 00 05000000");
    EXPECT_THAT(degraded.crystal, ElementsAre(FieldsAre(1, 200), FieldsAre(0, 5)));

    // The new stone is named by its model alone.
    const auto advanced = fromHex<Packet_S2C_SuitStoneAdvanceResult>("00 040c 0d00 64000000");
    EXPECT_EQ(advanced.stone_id, (SuitStoneId{12, 4}));
    // The wire's 0d00 is plain 13, not a packed stone. fromModel moves it into the high byte at
    // level 0, and 13 * 256 is 3328.
    EXPECT_EQ(SuitStoneId::fromModel(advanced.new_stone_id).packed(), 3328);
    EXPECT_EQ(advanced.crystal, 100);

    EXPECT_EQ(hexOf(Packet_S2C_SuitStoneEffectNtf{9, -1}), hex("0900000000000000 ffff"));
}

}  // namespace
}  // namespace ink::test
