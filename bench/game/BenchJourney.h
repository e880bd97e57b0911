#pragma once

#include <functional>

#include "bench/Budget.h"
#include "game/screens/map/FigureMap.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "tests/support/Journey.h"
#include "tests/support/Traffic.h"

namespace ink::bench {

/// A journey played outside a test, to set up the client that a benchmark measures. One is played at a time.
class BenchJourney : public test::Journey {
public:
    BenchJourney() { playing() = this; }
    ~BenchJourney() override { playing() = nullptr; }
    BenchJourney(const BenchJourney&) = delete;
    BenchJourney& operator=(const BenchJourney&) = delete;

    /// Carries what the client and the sandbox have sent each other, such as the files the client fetches, as a
    /// network would between frames.
    static void carryTraffic() {
        if (playing()) test::carryTraffic(playing()->server);
    }

private:
    static BenchJourney*& playing() {
        static BenchJourney* journey = nullptr;
        return journey;
    }
    void TestBody() override {}
};

/// Passes a frame's time, then measures `work` with the frame that shows what it did. The sandbox answers between
/// frames, untimed.
inline double millisecondsOfFrame(const std::function<void()>& work = {}) {
    BenchJourney::carryTraffic();
    Clock::advance(Director::FRAME_SECONDS);
    const double milliseconds = millisecondsOf([&] {
        if (work) work();
        director().step();
    });
    BenchJourney::carryTraffic();
    return milliseconds;
}

/// Sends each figure of the map on show that stands still off to a random point of the area, at 110 units a second.
inline void keepFiguresWalking(Rect area) {
    for (const auto& [id, figure] : FigureMap::current()->g_role_list()) {
        if (figure->isWalking()) continue;
        const Point goal{randomInt(static_cast<int>(area.x), static_cast<int>(area.right())),
                         randomInt(static_cast<int>(area.y), static_cast<int>(area.top()))};
        figure->walkTo(goal, (goal - figure->position()).length() / 110);
    }
}

}  // namespace ink::bench
