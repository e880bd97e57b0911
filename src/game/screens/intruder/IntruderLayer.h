#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct IntruderLayer {
    /// Asks to join the intruder defence, and tells the player why when that is not possible.
    static void loadIntruder() { notBuilt("timed map events"); }
};

}  // namespace ink
