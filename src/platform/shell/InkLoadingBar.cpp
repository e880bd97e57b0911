#include "platform/shell/InkLoadingBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ink {

void InkLoadingBar::setPercent(double percent) {
    running.cancel();
    show(percent);
}

void InkLoadingBar::setPercentInDelay(double target, double step, double interval) {
    if (step <= 0) step = DEFAULT_STEP;
    if (interval <= 0) interval = DEFAULT_INTERVAL;
    runTo(target, [step, interval](double seconds) { return step * std::floor(seconds / interval); });
}

void InkLoadingBar::setPercentInTime(double target, double seconds) {
    if (seconds <= 0) return setPercent(target);
    const double pace = std::abs(target - percent()) / seconds;
    runTo(target, [pace](double elapsed) { return pace * elapsed; });
}

void InkLoadingBar::setCallbackHandle(std::function<void()> callback) {
    onFull = std::move(callback);
    reported = false;
}

void InkLoadingBar::runTo(double target, std::function<double(double)> covered) {
    running.cancel();
    running = everyFrame([this, from = percent(), to = std::clamp(target, 0.0, FULL), covered = std::move(covered),
                          elapsed = 0.0](double frameSeconds) mutable {
        elapsed += frameSeconds;
        const double distance = covered(elapsed);
        if (distance >= std::abs(to - from)) return setPercent(to);
        show(from + std::copysign(distance, to - from));
    });
}

void InkLoadingBar::show(double percent) {
    setFraction(percent / FULL);
    const bool wasReported = std::exchange(reported, percent >= FULL);
    if (!reported || wasReported) return;
    // A copy, because the callback may replace itself.
    if (const std::function<void()> callback = onFull) callback();
}

}  // namespace ink
