#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

// Asks to join the event, and tells the player why when that is not possible.

struct IntruderLayer {
    static void loadIntruder() { notBuilt("timed map events"); }
};

}  // namespace ink
