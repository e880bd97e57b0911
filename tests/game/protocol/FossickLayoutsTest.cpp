#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_fossick.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// The board lists each box's three fields together, box by box, between the hammer counts and a trailing count that
// nothing keeps.
TEST(FossickLayouts, TheBoardInterleavesEachBoxsFields) {
    std::string body = "1e00 0c00";
    for (int box = 1; box <= 16; ++box) body += box == 4 ? " 01 04 01" : " 07 02 00";
    body += " 05000000";
    const auto info = fromBytes<Packet_S2C_Fossick_Base_Info>(body);
    EXPECT_EQ(info.left_count, 30);
    EXPECT_EQ(info.cur_count, 12);
    EXPECT_EQ(info.boxes[0], (FossickBox{7, 2, 0}));
    EXPECT_EQ(info.boxes[3], (FossickBox{1, 4, 1}));
    EXPECT_EQ(info.hit_count, 5);
    EXPECT_EQ(hexOf(info), hex(body));
    EXPECT_EQ(hex(body).size() / 2, 56U);
}

TEST(FossickLayouts, RepliesAndRequests) {
    // The grow result lists sixteen statuses only on success.
    EXPECT_EQ(fromBytes<Packet_S2C_FossickGrowupResult>("01").box_status.size(), 0U);
    const auto grown = fromBytes<Packet_S2C_FossickGrowupResult>("00 00010203 00000000 00000000 00000003");
    ASSERT_EQ(grown.box_status.size(), 16U);
    EXPECT_EQ(grown.box_status[1], FossickGrowth::Broke);
    EXPECT_EQ(grown.box_status[15], FossickGrowth::NewBox);
    // The grow card's level comes whatever the result.
    EXPECT_EQ(fromBytes<Packet_S2C_FossickUpgradeResult>("03 0800").level, 8);

    EXPECT_EQ(hexOf(Packet_S2C_Fossick_BuyHummer{FossickBuyResult::Bought, 200, 10}), hex("01 c8000000 0a00"));
    EXPECT_EQ(hexOf(Packet_S2C_Fossick_Open_Box{FossickOpenResult::Opened, 15, 16}), hex("01 0f 10"));
    EXPECT_EQ(hexOf(Packet_S2C_Fossick_Log{{3, 400220, 2}}), hex("03 5c1b0600 0200"));

    // Only the first ten lines of a private log are read.
    std::string logs = "0c00";
    for (int line = 0; line < 12; ++line) logs += " 01 dc1a0600 0100";
    EXPECT_EQ(fromBytes<Packet_S2C_Fossick_Log_Private>(logs).logs.size(), 10U);
    // A count above ten over just ten lines is read whole, not dropped for want of the lines beyond.
    std::string tenLines = "0c00";
    for (int line = 1; line <= 10; ++line) tenLines += fmt::format(" 01 {:02x}1a0600 0100", line);
    const auto read = fromBytes<Packet_S2C_Fossick_Log_Private>(tenLines).logs;
    ASSERT_EQ(read.size(), 10U);
    EXPECT_EQ(read.back(), (FossickLogEntry{1, 0x061a0a, 1}));

    EXPECT_EQ(hexOf(Packet_C2S_FossickOpenBox{15}), hex("0f"));
    EXPECT_EQ(hexOf(Packet_C2S_Fossick_BuyHummber{300}), hex("2c01"));
    EXPECT_EQ(hexOf(Packet_C2S_FossickGrowup{2}), hex("02"));
    EXPECT_EQ(hexOf(Packet_C2S_FossickUpgrade{10}), hex("0a00"));
    EXPECT_EQ(Packet_C2S_FossickOpenBox::MESSAGE, 2165);
    EXPECT_EQ(Packet_S2C_FossickUpgradeResult::MESSAGE, 4221);
}

}  // namespace
}  // namespace ink::test
