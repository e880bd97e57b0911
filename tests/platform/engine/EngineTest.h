/*
 * Runs the engine without a screen, one frame at a time, so that a test decides how much time
 * passes. The fixture takes over the clock and the asset folders for the length of a test and
 * gives them back at its end. In between, callbacks leave their marks in one list and trapped
 * errors land in another, which has to be empty by the time the test is over.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Director.h"

namespace ink {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
// The unary plus promotes a channel to int, so that a byte prints as a number and not as a
// character.
inline void PrintTo(Color color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}

namespace test {

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Point{x, y}).length() < 0.01;
}

MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 12;
}

/// A headless director on the driven clock, with an empty folder of files. A trapped error fails the test.
class EngineTest : public testing::Test {
public:
    ~EngineTest() override {
        EXPECT_THAT(errors, testing::IsEmpty());
        // The observer captures `this`, so it has to go before the fixture does.
        observeTrappedErrors({});
        assets().setSearchFolders({});
        Clock::release();
    }

protected:
    EngineTest() {
        Clock::drive(1'700'000'000);
        assets().setSearchFolders({files.path()});
        observeTrappedErrors([this](std::string_view message) { errors.emplace_back(message); });
    }

    /// One frame, however long.
    void leap(double seconds) {
        Clock::advance(seconds);
        stage.step();
    }

    void play(double seconds) {
        // Adding a half before the floor rounds to the nearest whole frame: a quotient of 5.9999
        // still plays 6 frames.
        const int frames = floorToInt(seconds / Director::FRAME_SECONDS + 0.5);
        for (int frame = 0; frame < frames; ++frame) leap(Director::FRAME_SECONDS);
    }

    /// A callback that leaves its mark in `events`.
    std::function<void()> note(std::string event) {
        return [this, event = std::move(event)] { events.push_back(event); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    TemporaryFolder files;
    std::vector<std::string> events;
    std::vector<std::string> errors;
    // Declared last and so destroyed first: nodes freed with it may still write to `events`.
    Director stage{{.headless = true}};
};

}  // namespace test
}  // namespace ink
