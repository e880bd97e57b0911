#pragma once

#include <functional>

#include "bench/Budget.h"
#include "platform/base/Clock.h"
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

}  // namespace ink::bench
