#include <gtest/gtest.h>

#include "game/formulas/eventRewards.h"

namespace ink::test {
namespace {

TEST(EventRewards, EscapeKillMoneyAroundTheBaseRank) {
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(100, 1), 14000);
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(120, 1.5), 10000);
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(119, 1.5), 10300);
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(150, 1), 4000);
    // The rank is not capped: far enough down, the money turns negative.
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(200, 1), -6000);
}

}  // namespace
}  // namespace ink::test
