/*
 * Pins the layouts of the digging messages: the order of level and value, the fields that a
 * refusal leaves out, and the message numbers. Records are built from hex with fromBytes() and
 * written back with hexOf().
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_dig.h"
#include "game/protocol/protocol_s2c_dig.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// The query reply carries the pick-ups whatever its result, and lists value, begin level and level; the other crystal
// replies list level before value.
TEST(DiggingLayouts, TheQueryListsValueBeforeLevelAndTheOthersLevelBeforeValue) {
    // The result is 2 and the count of pick-ups 3. No item fields follow a refusal, and none may
    // be written back.
    const auto refused = fromBytes<Packet_S2C_DigQueryResult>("02 03000000");
    EXPECT_EQ(refused.cResult, DigResult::DIG_ERROR_NOT_EXIST_ITEM);
    EXPECT_EQ(refused.iObtainCount, 3);
    EXPECT_EQ(hexOf(refused), hex("02 03000000"));

    // The value 45 comes first, then the begin level 1 and the level 3; read in the other replies'
    // order, 45 would pass for a level.
    const auto found = fromBytes<Packet_S2C_DigQueryResult>("00 01000000 bf1a0600 2d000000 01000000 03000000");
    EXPECT_EQ(found.iItemId, 400063);
    EXPECT_EQ(found.iCurValue, 45);
    EXPECT_EQ(found.iBegLvl, 1);
    EXPECT_EQ(found.iCurLvl, 3);

    // The last eight bytes are a double here and in the next reply, but a whole number in the
    // item's growth: 4000 is written as 000000000040af40, and 5'000'000'001 as 01f2052a01000000.
    EXPECT_EQ(hexOf(Packet_S2C_DigGenerateResult{DigResult::Ok, 400061, 1, 10, 4000}),
              hex("00 bd1a0600 01000000 0a000000 000000000040af40"));
    EXPECT_EQ(hexOf(Packet_S2C_DigNormalGrowResult{DigResult::Ok, 400062, 2, 30, 12.5}),
              hex("00 be1a0600 02000000 1e000000 0000000000002940"));
    EXPECT_EQ(hexOf(Packet_S2C_DigItemGrowResult{DigResult::Ok, 400061, 1, 20, 5'000'000'001}),
              hex("00 bd1a0600 01000000 14000000 01f2052a01000000"));
    EXPECT_EQ(hexOf(Packet_S2C_DigReceiveResult{DigResult::Ok, 400061}), hex("00 bd1a0600"));

    // A refusal ends after its result.
    EXPECT_EQ(hexOf(Packet_S2C_DigGenerateResult{.cResult = DigResult::DIG_ERROR_NO_ENOUGH_MONEY, .iItemId = 1}), "06");
    EXPECT_EQ(fromBytes<Packet_S2C_DigItemGrowResult>("0c").cResult, DigResult::DIG_ERROR_GROW_TOP_LEVEL);
}

TEST(DiggingLayouts, OnlyTheItemIdentificationCarriesAField) {
    EXPECT_EQ(hexOf(Packet_C2S_DigItemGrow{5'000'000'001}), hex("01f2052a01000000"));
    EXPECT_EQ(Packet_C2S_DigQuery::MESSAGE, 3664);
    EXPECT_EQ(Packet_C2S_DigExitNtf::MESSAGE, 3671);
    EXPECT_EQ(Packet_S2C_DigQueryResult::MESSAGE, 5712);
    EXPECT_EQ(Packet_S2C_DigItemGrowResult::MESSAGE, 5717);
}

}  // namespace
}  // namespace ink::test
