/*
 * Feeds literal strings to the helpers that read an address, a port and a battle path, and
 * compares what comes back.
 */
#include <gtest/gtest.h>

#include "game/screens/start/TypedAddress.h"

namespace ink {
namespace {

TEST(TypedAddress, AnAddressIsFourBytes) {
    // Zeros in front of a number and one dot at the end are dropped.
    EXPECT_EQ(plainIPAddress("010.0.00.255."), "10.0.0.255");
    for (const char* text : {"1..2.3", "0.1.2.3", "1.2.3.256", "1.2.3", "1.2.3.4.5", "1.2.3.4..", "1.2.-3.4", "host"}) {
        EXPECT_EQ(plainIPAddress(text), std::nullopt) << text;
    }
}

TEST(TypedAddress, APortIsDigitsFrom1To65535) {
    for (const char* text : {"1", "0080", "65535"}) EXPECT_TRUE(isPort(text)) << text;
    // The last text is too long even for a 64-bit number and must be refused, not wrapped round.
    for (const char* text : {"0", "65536", "-1", "+1", "80a", "999999999999999999999"}) {
        EXPECT_FALSE(isPort(text)) << text;
    }
}

TEST(TypedAddress, OnlyABattlePathWithAPortTakesAnother) {
    const std::string withPort = ":9152/battle_report/query?report_id=";
    const std::string plain = "/battle_report.php?report_id=";
    EXPECT_EQ(portOfBattlePath(withPort), "9152");
    EXPECT_EQ(portOfBattlePath(plain), "");
    // The folder after the port goes too.
    EXPECT_EQ(withBattlePort(withPort, "81"), ":81/query?report_id=");
    EXPECT_EQ(withBattlePort(plain, "81"), plain);
}

}  // namespace
}  // namespace ink
