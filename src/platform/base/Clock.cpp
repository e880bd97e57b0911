/*
 * Gives out calendar seconds that grow with the steady clock, or a hand-set time while `driven` is
 * on.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>

namespace ink {
namespace {

std::atomic<bool> driven = false;
std::atomic<double> drivenTime = 0;

template <typename Source>
double read() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

double Clock::now() {
    // Measured once, at the first call, so a later change of the machine's date does not reach the
    // result.
    static const double steadyToCalendar = read<std::chrono::system_clock>() - read<std::chrono::steady_clock>();
    return driven ? drivenTime.load() : read<std::chrono::steady_clock>() + steadyToCalendar;
}

std::int64_t Clock::seconds() {
    return static_cast<std::int64_t>(now());
}

void Clock::drive(double time) {
    // The time goes in before the flag, so a reader that sees the flag finds it.
    drivenTime = time;
    driven = true;
}

void Clock::advance(double seconds) {
    drivenTime += seconds;
}

void Clock::release() {
    driven = false;
}

}  // namespace ink
