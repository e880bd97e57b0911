#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/formulas/Formatting.h"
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

/// The count behind every countdown that a screen shows once a second, whatever shows it (a label, a run of a
/// coloured line, buttons' captions): a server's countdown read against the clock, or a bare number of seconds that
/// it lowers by the seconds that its step has passed. Each second of the step shows the seconds left through `write`
/// and calls `whenTicked`; the one at which a count that was under way is over calls `whenOver` after them, once. The
/// step is its owner's: it is told of each second through `tick`.
class SecondCount {
public:
    explicit SecondCount(std::function<void(int secondsLeft)> write);

    void whenOver(std::function<void()> callback) { onOver = std::move(callback); }
    void whenTicked(std::function<void()> callback) { onTicked = std::move(callback); }
    /// At the end it keeps the last second it showed, and a count that is over changes nothing that it shows.
    void heldAtLastSecond() { heldAtEnd = true; }

    /// Counts from now and shows it at once; one that is over shows so and calls nobody.
    void start(Countdown countdown);
    void start(int seconds);
    /// Counts from its next second on, showing nothing until then and leaving whether it counts as it was.
    void moveTo(Countdown countdown);
    void moveTo(int seconds);
    /// A second of the step, `passed` whole seconds after the one before, which a bare count loses.
    void tick(int passed);
    /// Ends the count where it stands, showing nothing new and calling nobody.
    void stop();

    int left() const { return counted ? *counted : countdown.left(); }
    bool isCounting() const { return counting; }

private:
    void show() const;

    std::function<void(int)> write;
    std::function<void()> onOver, onTicked;
    Countdown countdown;
    /// A bare count, in place of the countdown.
    std::optional<int> counted;
    bool counting = false, heldAtEnd = false;
};

}  // namespace ink
