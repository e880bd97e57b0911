#include "game/toolkit/EverySecond.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Node.h"

namespace ink {

Timer everySecond(Node& owner, std::function<void(int seconds)> onTick) {
    return owner.every(1, [began = Clock::now(), taken = std::int64_t{0}, onTick = std::move(onTick)]() mutable {
        // The whole seconds since the step began, so that a stall that skipped ticks still counts them.
        const auto steps = static_cast<std::int64_t>(std::floor(Clock::now() - began + TIME_TOLERANCE));
        const std::int64_t passed = steps - std::exchange(taken, steps);
        onTick(static_cast<int>(std::max<std::int64_t>(passed, 0)));
    });
}

bool lowerCount(int& secondsLeft, int seconds) {
    if (secondsLeft <= 0) return false;
    secondsLeft = std::max(secondsLeft - seconds, 0);
    return secondsLeft == 0;
}

double climbed(double value, double full, int secondsLeft, int seconds) {
    if (secondsLeft <= 0) return value;
    return value + (full - value) * std::min(seconds, secondsLeft) / secondsLeft;
}

}  // namespace ink
