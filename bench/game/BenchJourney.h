#pragma once

#include <functional>

#include "bench/Budget.h"
#include "game/screens/map/FigureMap.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "tests/support/Journey.h"

namespace ink::bench {

/// A journey played outside a test, to set up the client that a benchmark measures.
class BenchJourney : public test::Journey {
private:
    void TestBody() override {}
};

/// Passes a frame's time, then measures `work` with the frame that shows what it did.
inline double millisecondsOfFrame(const std::function<void()>& work = {}) {
    Clock::advance(Director::FRAME_SECONDS);
    return millisecondsOf([&] {
        if (work) work();
        director().step();
    });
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
