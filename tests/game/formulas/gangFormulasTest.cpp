/*
 * Checks the gang arithmetic on plain numbers: donation prices, member and post caps, scores,
 * ratios and levels. The calls keep no state between them, so the rows can be reordered or
 * extended freely. The loops append their input to the message, which tells a failing row from its
 * neighbours.
 */
#include <gmock/gmock.h>

#include "game/formulas/gangRules.h"

namespace ink::test {
namespace {

TEST(GangRules, MoneyDonationsCostAFlatPriceForTenThenMoreForEach) {
    struct Case {
        int done, asked;
        double price;
    };
    // The eleventh donation costs 4000 and each later one 2000 more, counting those already done:
    // 9 done and 3 asked cost 2000 + 4000 + 6000 = 12000.
    for (const auto [done, asked, price] :
         {Case{0, 1, 2000}, Case{0, 10, 20000}, Case{0, 11, 24000}, Case{8, 5, 22000}, Case{9, 3, 12000},
          Case{12, 2, 18000}, Case{3, 0, 0}, Case{12, 0, 0}, Case{10, 1, 4000}}) {
        EXPECT_EQ(calcGangContriCostByMoney(done, asked), price) << done << " done, " << asked << " asked";
    }
    // Counts near the top of their type do not overflow.
    EXPECT_GT(calcGangContriCostByMoney(2'000'000'000, 255), 0);
}

TEST(GangRules, CapsScoresAndRatios) {
    EXPECT_EQ(calcAlliExitCost(2, 100, 50), 200);
    EXPECT_EQ(calcMaxGangMembers(10), 30);
    EXPECT_EQ(calcMaxGangMembers(40), 50);

    struct Case {
        int level, position, cap;
    };
    // Level 0 gives a cap of 0, but post 6 gives -1, which is no head count, so a caller has to
    // tell it apart before comparing.
    for (const auto [level, position, cap] :
         {Case{1, 1, 1}, Case{1, 2, 2}, Case{1, 3, 4}, Case{51, 3, 8}, Case{21, 4, 4}, Case{21, 5, 8}, Case{0, 4, 0},
          Case{20, 5, 4}, Case{30, 6, -1}}) {
        EXPECT_EQ(calcMaxGangPositionMembers(level, position), cap) << "post " << position << " at level " << level;
    }

    EXPECT_EQ(calcCallBossScore(1, 50), 125);
    EXPECT_EQ(calcCallBossScore(2, 50), 500);
    // The scores fit the second argument squared over 20, rounded up: 51 * 51 / 20 is 130.05 and
    // gives 131.
    EXPECT_EQ(calcCallBossScore(1, 51), 131);
    EXPECT_EQ(calcCallBossScore(3, 51), 0);
    EXPECT_DOUBLE_EQ(calcAlliCommissionRatio(5, 10, 3, 9), 0.35);
    // A zero second argument yields the fixed ratio 1 instead of a division.
    EXPECT_EQ(calcAlliCommissionRatio(5, 0, 3, 9), 1);
    EXPECT_DOUBLE_EQ(calcAlliPlayerRatio(250), 0.4);
    EXPECT_DOUBLE_EQ(calcGangCovertContris(150), 1.5);
    EXPECT_EQ(calcMinDismissGangDegree(), 5);
}

TEST(GangRules, TheLevelComesFromTheTotalContribution) {
    // Going from level n to n + 1 takes 50 * n more, so level 3 starts at 50 + 100 = 150. By that
    // rule 252'500 would open level 101, so the last rows show the cap at 100.
    for (const auto& [contris, level] :
         std::map<int, int>{{0, 1}, {49, 1}, {50, 2}, {149, 2}, {150, 3}, {252'499, 100}, {1'000'000, 100}, {-5, 1}}) {
        EXPECT_EQ(calulateGangLevel(contris), level) << contris;
    }
}

}  // namespace
}  // namespace ink::test
