/*
 * Prices clearing a cooldown by the minute, parts included: 90 seconds at 3 gold make 4.5, charged
 * as 5.
 */
#include "game/formulas/champion.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace ink {

int calcChampionClearCDTime(int /*times*/, int leftSec, double price) {
    constexpr double SECONDS_A_MINUTE = 60;
    return floorToInt(std::ceil(leftSec / SECONDS_A_MINUTE * price));
}

}  // namespace ink
