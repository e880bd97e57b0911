#pragma once

#include <cstdint>

namespace ink {

/// The one source of time. It follows the machine's until a test drives it.
class Clock {
public:
    /// Seconds since 1970, with their fraction. It never runs backwards, even if the machine's date is changed.
    static double now();
    /// The same in whole seconds.
    static std::int64_t seconds();

    /// Stops the clock at `time`; from then on only `advance` moves it.
    static void drive(double time);
    static void advance(double seconds);
    /// Follows the machine again.
    static void release();
};

}  // namespace ink
