#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

// Each asks to join its event, and tells the player why when that is not possible.

struct EscapeKillLayer {
    static void loadEscape() { notBuilt("timed map events"); }
};

struct IntruderLayer {
    static void loadIntruder() { notBuilt("timed map events"); }
};

}  // namespace ink
