#pragma once

#include "platform/engine/Gauge.h"

namespace ink {

/// A bar that runs from 0 to 100 and tells when it is full. Each order to move replaces the one before.
class InkLoadingBar : public Gauge {
public:
    using Gauge::Gauge;

    double percent() const { return fraction() * FULL; }
    void setPercent(double percent);
    /// Moves towards `target` by `step` every `interval` seconds.
    void setPercentInDelay(double target, double step = DEFAULT_STEP, double interval = DEFAULT_INTERVAL);
    void setPercentInTime(double target, double seconds = 1);
    void reset() { setPercent(0); }
    /// Called once when the bar reaches 100.
    void setCallbackHandle(std::function<void()> callback = {});

private:
    static constexpr double FULL = 100;
    static constexpr double DEFAULT_STEP = 2;
    static constexpr double DEFAULT_INTERVAL = 0.02;

    /// `covered` gives the distance in per cent after so many seconds.
    void runTo(double target, std::function<double(double seconds)> covered);
    void show(double percent);

    Timer running;
    std::function<void()> onFull;
    bool reported = false;
};

}  // namespace ink
