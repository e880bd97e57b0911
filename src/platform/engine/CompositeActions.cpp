/*
 * Builds timelines out of other timelines: in turn, side by side, endlessly, or with their time
 * bent by a curve. Each one passes start, seek and finish on to what it holds, after turning its
 * own time into that of the inner action. Progress is reset in start, so a composite can be played
 * again, which repeating relies on. The finish of an inner action may stop the playback, so the
 * containers look at that flag before they go on to another action.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "platform/engine/Action.h"
#include "platform/engine/Callback.h"

namespace ink {
namespace {

// Serves as the length of an endless action, and as the time that finish passes to seek, at which
// every action of finite length is over.
constexpr double FOREVER = std::numeric_limits<double>::infinity();

// An action of 0.5 seconds counts as over at 0.4995, because 0.4995 + 0.001 reaches 0.5.
bool isOver(const Timeline& action, double time) {
    return time + TIME_TOLERANCE >= action.duration();
}

double totalDuration(const std::vector<Action>& actions) {
    double total = 0;
    for (const Action& action : actions) total += action->duration();
    return total;
}

double longestDuration(const std::vector<Action>& actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action->duration());
    return longest;
}

/// Plays its steps in turn, `rounds` times over. A long frame skips none of them.
class Sequence final : public Timeline {
public:
    // The base is initialised first, so the durations are summed before the vector is moved away.
    // Three steps in two rounds make a stepCount of 6.
    Sequence(std::vector<Action> actions, int rounds)
        : Timeline(totalDuration(actions) * rounds),
          steps(std::move(actions)),
          stepCount(steps.size() * static_cast<std::size_t>(std::max(rounds, 0))) {}

    void start(Playback& playback) override {
        stepsDone = 0;
        stepStart = 0;
        if (stepCount > 0) current().start(playback);
    }

    // With steps of 1 and 2 seconds, a first seek to 1.5 finishes step one, moves stepStart to 1,
    // starts step two and seeks that to 0.5.
    void seek(Playback& playback, double time) override {
        while (stepsDone < stepCount) {
            if (!isOver(current(), time - stepStart)) return current().seek(playback, time - stepStart);
            current().finish(playback);
            if (playback.stopped) return;
            // Adds the step's own length and not the time reached, so whatever a frame overshoots
            // is credited to the next step.
            stepStart += current().duration();
            if (++stepsDone < stepCount) current().start(playback);
        }
    }

    void finish(Playback& playback) override { seek(playback, FOREVER); }

private:
    // Wraps around for later rounds: with three steps, stepsDone 4 means the step at index 1. It
    // needs at least one step and must not be called when stepCount is 0.
    Timeline& current() { return *steps[stepsDone % steps.size()]; }

    std::vector<Action> steps;
    std::size_t stepCount;
    std::size_t stepsDone = 0;
    double stepStart = 0;
};

// Runs its parts side by side and lasts as long as the longest. The flags see to it that a short
// part is finished once and then left alone while the others go on.
class Spawn final : public Timeline {
public:
    explicit Spawn(std::vector<Action> actions)
        : Timeline(longestDuration(actions)), parts(std::move(actions)), finished(parts.size()) {}

    void start(Playback& playback) override {
        finished.assign(parts.size(), false);
        for (const Action& part : parts) part->start(playback);
    }

    void seek(Playback& playback, double time) override {
        for (std::size_t index = 0; index < parts.size() && !playback.stopped; ++index) {
            if (finished[index]) continue;
            Timeline& part = *parts[index];
            finished[index] = isOver(part, time);
            if (finished[index]) {
                part.finish(playback);
            } else {
                part.seek(playback, time);
            }
        }
    }

    void finish(Playback& playback) override { seek(playback, FOREVER); }

private:
    std::vector<Action> parts;
    std::vector<bool> finished;
};

/// Ends at most one round a frame, so neither a round of no length nor a long stall makes it spin.
class RepeatForever final : public Timeline {
public:
    explicit RepeatForever(Action action) : Timeline(FOREVER), round(std::move(action)) {}

    void start(Playback& playback) override {
        roundStart = 0;
        round->start(playback);
    }

    void seek(Playback& playback, double time) override {
        if (!isOver(*round, time - roundStart)) return round->seek(playback, time - roundStart);
        round->finish(playback);
        if (playback.stopped) return;
        round->start(playback);

        const double length = round->duration();
        // Also keeps the division below away from zero; such a round simply ends once per seek.
        if (length <= TIME_TOLERANCE) return;
        // Skips whole rounds after a stall. With a length of 1 and roundStart 0, time 3.4 moves
        // roundStart to 3, and the new round is sought at 0.4.
        roundStart += length * std::floor((time - roundStart + TIME_TOLERANCE) / length);
        // The tolerance can put roundStart slightly past time: at 0.9995 a round of 1 second is
        // over, and the difference of -0.0005 becomes 0.
        round->seek(playback, std::max(time - roundStart, 0.0));
    }

private:
    Action round;
    double roundStart = 0;
};

using Curve = std::function<double(double)>;

double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double exponentialIn(double t) {
    // Without the case for zero the curve would begin at 2 to the power of -10, about 0.001, and
    // not at rest.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

// Both factors are 1 at t = 1, so the swing ends on the target. On the way the value can drop
// below 0, and the period, a share of the whole duration, must not be zero.
double elasticIn(double t, double period) {
    return exponentialIn(t) * std::cos((t - 1) * 2 * std::numbers::pi / period);
}

// Plays the curve backwards and upside down: a slow start becomes a slow end. The exponential one
// is already at 0.5 when t is 0.1.
Curve easedOut(Curve easeIn) {
    return [easeIn = std::move(easeIn)](double t) { return 1 - easeIn(1 - t); };
}

Curve easedInOut(Curve easeIn) {
    return [easeIn = std::move(easeIn)](double t) { return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2; };
}

Curve curveOf(Ease kind, double period) {
    const Curve elastic = [period](double t) { return elasticIn(t, period); };
    switch (kind) {
        case Ease::SineIn: return sineIn;
        case Ease::SineOut: return easedOut(sineIn);
        case Ease::SineInOut: return easedInOut(sineIn);
        case Ease::ExponentialIn: return exponentialIn;
        case Ease::ExponentialOut: return easedOut(exponentialIn);
        case Ease::ExponentialInOut: return easedInOut(exponentialIn);
        case Ease::ElasticIn: return elastic;
        case Ease::ElasticOut: return easedOut(elastic);
        case Ease::ElasticInOut: return easedInOut(elastic);
    }
    return sineIn;
}

class Eased final : public Timeline {
public:
    Eased(Curve shape, Action action)
        : Timeline(action->duration()), curve(std::move(shape)), inner(std::move(action)) {}

    void start(Playback& playback) override { inner->start(playback); }
    void seek(Playback& playback, double time) override {
        // The duration must be above zero here. Elastic curves can hand the inner action a time
        // before its start or past its end.
        inner->seek(playback, curve(time / duration()) * duration());
    }
    // Bypasses the curve, so the action ends exactly where it would without easing.
    void finish(Playback& playback) override { inner->finish(playback); }

private:
    Curve curve;
    Action inner;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

Action spawn(std::vector<Action> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

Action repeat(Action action, int times) {
    return std::make_unique<Sequence>(actionList(std::move(action)), times);
}

Action repeatForever(Action action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

Action ease(Ease curve, Action action, double period) {
    // An endless action has no length to take a share of, so it is returned as it is.
    if (action->duration() == FOREVER) return action;
    return std::make_unique<Eased>(curveOf(curve, period), std::move(action));
}

}  // namespace ink
