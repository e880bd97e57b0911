#pragma once

#include <functional>

#include "platform/engine/Scheduler.h"

namespace ink {

class Node;

/// A screen's step of one second from now on, for as long as `owner` lives: each tick is told the whole seconds that
/// have passed since the one before, one as a rule and all that a stall passed over, since a late frame calls a timer
/// only once. A count that a screen lowers by these keeps to the clock, as its countdown labels do.
///
///     everySecond(*this, [this](int seconds) { updateCD(seconds); });
Timer everySecond(Node& owner, std::function<void(int seconds)> onTick);

/// Lowers a count of seconds by `seconds`, down to 0; tells whether this brought a running count to its end.
bool lowerCount(int& secondsLeft, int seconds);

/// A bar that climbs to `full` in even steps, one for each second that a count has left, after `seconds` of them.
double climbed(double value, double full, int secondsLeft, int seconds);

}  // namespace ink
