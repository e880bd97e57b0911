#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/toolkit/EverySecond.h"
#include "platform/base/Color.h"
#include "platform/base/Owner.h"
#include "platform/engine/Scheduler.h"

namespace ink {

class Button;
class InkColorLabel;
class Node;

/// Reads a countdown once a second, in the step of the moment it is made, as a screen's timer that runs from the
/// screen's start, and hands the seconds left to `show`; the reading at which a count that was under way is over also
/// calls `whenOver`, once. It reads its store again each time, so that a moved end shows at the next second. It ends
/// with `owner`. The countdowns below show themselves through it.
class SecondReading {
public:
    SecondReading(Node& owner, std::function<Countdown()> read, std::function<void(int secondsLeft)> show);
    SecondReading(const SecondReading&) = delete;
    SecondReading& operator=(const SecondReading&) = delete;
    ~SecondReading();

    void whenOver(std::function<void()> callback) { count.whenOver(std::move(callback)); }
    /// At 0 it keeps the last second it showed.
    void heldAtLastSecond() { count.heldAtLastSecond(); }
    /// Reads and shows at once, as after the screen has moved the count.
    void showNow();
    bool isCounting() const { return count.isCounting(); }

private:
    std::function<Countdown()> read;
    SecondCount count;
    Timer ticking;
};

/// A countdown in one run of a coloured line, the other runs left as they are, such as the clock after a war's
/// phase. It shows "00:02:05" unless it is given its own words.
///
///     phaseClock.emplace(*phaseLine, 1, [] { return g_war.count_down; }, minutesAndSeconds);
class CountdownRun {
public:
    CountdownRun(InkColorLabel& line, std::size_t run, std::function<Countdown()> read,
                 std::function<std::string(int secondsLeft)> words = {});

    CountdownRun& whenOver(std::function<void()> callback);
    /// At 0 it keeps the last second it showed.
    CountdownRun& heldAtLastSecond();
    void showNow() { reading.showNow(); }
    bool isCounting() const { return reading.isCounting(); }

private:
    void show(int secondsLeft);

    Handle<InkColorLabel> line;
    std::size_t run;
    std::function<std::string(int)> words;
    SecondReading reading;
};

/// How a button's caption tells a count: its words for the seconds left, its colour, and its size if it has one.
struct CountingCaption {
    std::function<std::string(int secondsLeft)> words;
    Color color = Color::RED;
    std::optional<double> fontSize;
};

/// Buttons whose captions count a countdown down, such as a request that may be made again only after a wait: they
/// are disabled meanwhile. When no count runs at `showNow`, and at the second a count ends, `idle` gives them back
/// their captions and state.
class CountdownCaption {
public:
    CountdownCaption(std::vector<Button*> shownOn, std::function<Countdown()> read, CountingCaption look,
                     std::function<void()> idle);

    void showNow() { reading.showNow(); }
    bool isCounting() const { return reading.isCounting(); }

private:
    void show(int secondsLeft);

    std::vector<Handle<Button>> buttons;
    CountingCaption look;
    std::function<void()> idle;
    bool shownIdle = false;
    SecondReading reading;
};

/// A call at the end of a countdown, for a screen that shows no count and only acts when it is over, such as a window
/// that closes with its event. It wakes at the first second, in the step of the moment it starts, at which the
/// countdown that it reads is over, as a timer of a second that checks it would, and then stops; a count that is
/// over at the start ends at its first second. It ends with its owner.
class CountdownEnd {
public:
    CountdownEnd() = default;
    CountdownEnd(const CountdownEnd&) = delete;
    CountdownEnd& operator=(const CountdownEnd&) = delete;
    ~CountdownEnd();

    /// Begins a step of seconds from now.
    void start(Node& owner, std::function<Countdown()> read, std::function<void()> callback);
    /// Reads the countdown again, keeping the step, after its store has moved the end; one that has called back
    /// waits for the new end. One that is cancelled stays so until it starts again.
    void moved();
    void cancel();
    bool isWaiting() const { return timer.active(); }

private:
    void wait();
    void wake(long second);

    Node* owner = nullptr;
    std::function<Countdown()> read;
    std::function<void()> callback;
    double origin = 0;
    /// The last second of the step at which it read the countdown.
    long lastSecond = 0;
    Timer timer;
};

}  // namespace ink
