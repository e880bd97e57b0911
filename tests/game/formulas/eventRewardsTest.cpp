/*
 * Pins event payouts as tables of rank and expected reward, with many rows placed on either side
 * of a rank where the tier changes.
 */
#include <gtest/gtest.h>

#include "game/formulas/eventRewards.h"

namespace ink::test {
namespace {

TEST(EventRewards, IntruderMoneyAndExperienceByRank) {
    struct Case {
        int rank;
        double money;
    };
    // Money falls by 0.1 per rank and by 10 more on entering ranks 4 and 201: rank 3 pays 220 -
    // 0.3, rank 4 pays 210 - 0.4. Rank 5000 still pays the 100 of rank 1000, while ranks below 1
    // are not clamped, so -5 pays 220.5.
    for (const auto& [rank, money] : {Case{1, 219.9}, Case{3, 219.7}, Case{4, 209.6}, Case{200, 190}, Case{201, 179.9},
                                      Case{1000, 100}, Case{5000, 100}, Case{0, 220}, Case{-5, 220.5}}) {
        EXPECT_NEAR(calcIntruderMoney(10, rank), money, 1e-9) << rank;
        EXPECT_EQ(calcIntruderExp(10, rank), calcIntruderMoney(10, rank)) << rank;
    }
}

TEST(EventRewards, IntruderItemsOnlyForTheFirstItem) {
    struct Case {
        int rank, count;
    };
    for (const auto& [rank, count] :
         {Case{1, 40}, Case{2, 30}, Case{3, 25}, Case{4, 22}, Case{5, 20}, Case{6, 17}, Case{10, 17}, Case{11, 12},
          Case{100, 12}, Case{101, 10}, Case{1000, 10}, Case{1001, 5}, Case{0, 0}, Case{-3, 0}}) {
        EXPECT_EQ(calcIntruderItemCount(0, rank), count) << rank;
    }
    // Any index but 0 tested here gets nothing, even at rank 1, where item 0 pays 40.
    EXPECT_EQ(calcIntruderItemCount(1, 1), 0);
    EXPECT_EQ(calcIntruderItemCount(-1, 1), 0);
}

TEST(EventRewards, EscapeKillMoneyAroundTheBaseRank) {
    // Rank 120 pays 10000 whatever the factor, which scales only the 200 per rank of distance: 119
    // at 1.5 pays 10000 + 1 * 200 * 1.5.
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(100, 1), 14000);
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(120, 1.5), 10000);
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(119, 1.5), 10300);
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(150, 1), 4000);
    // The rank is not capped: far enough down, the money turns negative.
    EXPECT_DOUBLE_EQ(calcEscapeKillMoney(200, 1), -6000);
}

}  // namespace
}  // namespace ink::test
