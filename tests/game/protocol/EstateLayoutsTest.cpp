#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_estate.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

TEST(EstateLayouts, AVisitorMessageKeepsTheFirstThirtyBytesOfALongName) {
    const auto read = [](std::string_view spaced) {
        ProtocolPacket packet(Packet_S2C_VisitorMessageInfoNtf::MESSAGE, bytesOf(spaced));
        return readRecord<Packet_S2C_VisitorMessageInfoNtf>(packet).message;
    };
    const VisitorMessage request = read("0100 00 0900000000000000 0300 616263");
    EXPECT_EQ(request.message_type, VisitorMessageType::Request);
    EXPECT_EQ(request.visitor_id, 9);
    EXPECT_EQ(request.visitor_name, "abc");
    EXPECT_EQ(read("0000").message_count, 0) << "no message, and nothing after the count";

    std::string longName = "0100 01 0900000000000000 2300";
    for (int letter = 0; letter < 35; ++letter) longName += " 61";
    EXPECT_EQ(read(longName).visitor_name, std::string(30, 'a'));
}

}  // namespace
}  // namespace ink::test
