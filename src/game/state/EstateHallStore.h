#pragma once

#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct EstateHallState {
    /// Today's free money draws.
    int leftFreeCount{};
};

inline auto& HallInfo = roleStore<EstateHallState>();
inline Signal<> hallInfoChanged;

}  // namespace ink
