/*
 * Checks the gold price for clearing the upload cooldown.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "game/formulas/champion.h"

namespace ink::test {
namespace {

TEST(ChampionFormulas, ClearingTheUploadCooldownCostsEachStartedGold) {
    // The price is per minute and the result is rounded up: 601 seconds at 0.1 come to just over 1
    // and cost 2.
    const std::tuple<int, double, int> cooldowns[]{{3600, 0.1, 6}, {3599, 0.1, 6}, {601, 0.1, 2}, {600, 0.1, 1},
                                                   {1, 0.1, 1},    {0, 0.1, 0},    {120, 2, 4}};
    for (const auto& [seconds, price, cost] : cooldowns) {
        EXPECT_EQ(calcChampionClearCDTime(0, seconds, price), cost) << seconds << " at " << price;
    }
    EXPECT_EQ(calcChampionClearCDTime(7, 3600, 0.1), 6) << "the uploads made change nothing";
}

}  // namespace
}  // namespace ink::test
