/*
 * Turns a repeating timer into whole seconds passed by the clock, and lowers counts by them.
 * SecondCount reads either a server's countdown or a bare number, which wins while it is set. Its
 * owner must call tick for it to move on.
 */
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
        // Measured from the start, so fractions do not add up: ticks at 1.0 and 4.3 seconds report
        // 1 and 3. A clock set back reports 0.
        const std::int64_t passed = steps - std::exchange(taken, steps);
        onTick(static_cast<int>(std::max<std::int64_t>(passed, 0)));
    });
}

bool lowerCount(int& secondsLeft, int seconds) {
    if (secondsLeft <= 0) return false;
    secondsLeft = std::max(secondsLeft - seconds, 0);
    return secondsLeft == 0;
}

// `secondsLeft` is the count before it is lowered: from 40 to 100 with 6 left, 2 seconds give 60.
double climbed(double value, double full, int secondsLeft, int seconds) {
    if (secondsLeft <= 0) return value;
    return value + (full - value) * std::min(seconds, secondsLeft) / secondsLeft;
}

SecondCount::SecondCount(std::function<void(int secondsLeft)> write) : write(std::move(write)) {}

void SecondCount::start(Countdown newCountdown) {
    moveTo(newCountdown);
    counting = countdown.isRunning();
    show();
}

void SecondCount::start(int seconds) {
    moveTo(seconds);
    counting = *counted > 0;
    show();
}

void SecondCount::moveTo(Countdown newCountdown) {
    countdown = newCountdown;
    counted.reset();
}

void SecondCount::moveTo(int seconds) {
    counted = std::max(seconds, 0);
}

void SecondCount::tick(int passed) {
    if (counted) lowerCount(*counted, passed);
    const bool wasCounting = std::exchange(counting, left() > 0);
    show();
    if (onTicked) onTicked();
    // `counting` is read again here, so a count restarted in `onTicked` is not reported as over.
    if (wasCounting && !counting && onOver) onOver();
}

void SecondCount::stop() {
    countdown = {};
    counted.reset();
    counting = false;
}

void SecondCount::show() const {
    if (counting || !heldAtEnd) write(left());
}

}  // namespace ink
