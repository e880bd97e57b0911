/*
 * Works out offline experience and money from the cube and square of the level.
 */
#include "game/formulas/OfflineReward.h"

#include <algorithm>
#include <cmath>

namespace ink {

OfflineGain calOfflineRewardExpAndMoney(int days, int roleLevel) {
    constexpr int MOST_DAYS = 20;
    const int paidDays = std::min(days, MOST_DAYS);
    const double level = roleLevel;
    const double perDay = level * level * level + level * level + 3 * level;
    // Money is rounded down per day: at level 3, 13.5 becomes 13, so two days give 26.
    return {.exp = perDay * paidDays, .money = std::floor(0.3 * perDay) * paidDays};
}

}  // namespace ink
