#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct EscapeKillLayer {
    /// Asks to join the escape kill, and tells the player why when that is not possible.
    static void loadEscape() { notBuilt("timed map events"); }
};

}  // namespace ink
