/*
 * Turns paid draws and remaining cooldown seconds into gold, without state or tables.
 */
#include "game/formulas/estateHall.h"

#include <cmath>

namespace ink {

namespace {

constexpr int BLOCK_OF_DRAWS = 5;
constexpr double SECONDS_PER_UNIT = 420;

}  // namespace

double calcVipCostEstateReward(int reward_times, double price_before5, double price_after5) {
    if (reward_times < BLOCK_OF_DRAWS) return reward_times * price_before5;
    // Dividing as a double keeps the started block: 7 draws make 1.4 blocks and pay for 2, where
    // whole-number division would give 1.
    return std::ceil(reward_times / static_cast<double>(BLOCK_OF_DRAWS)) * price_after5;
}

double calcEstateRewardCDTimeToGold(int cd_time, double base_price) {
    return std::ceil(cd_time / SECONDS_PER_UNIT * base_price);
}

double calcEstateForceRemoveCDCost(int leftTimes) {
    return std::ceil(leftTimes / 60.0) * 1;
}

}  // namespace ink
