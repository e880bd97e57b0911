/*
 * Gives a wheel's spin length, its pace at each tick and the angle of its slots.
 */
#include "game/formulas/roulette.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace ink {

int rouletteSpinSteps(int from, int to) {
    return 6 * ROULETTE_SLOTS + to - from;
}

int rouletteStepAt(int done, int total) {
    if (done >= total) return 0;
    const auto firstQuarter = floorDiv(total, 4);
    // This rounds three quarters up: for 78 steps, 58.5 becomes 59, so double steps run from 20 to
    // 59 done.
    const auto lastQuarter = -floorDiv(-3 * static_cast<std::int64_t>(total), 4);
    const int step = done <= firstQuarter || done > lastQuarter ? 1 : 2;
    return std::min(step, total - done);
}

double rouletteSlotAngle(int k) {
    return 30.0 * k - 15;
}

}  // namespace ink
