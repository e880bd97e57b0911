#pragma once

#include <optional>

#include "platform/base/NotBuilt.h"

namespace ink {

struct BossLayer {
    /// Announces the player and asks for the ladder behind the busy indicator; the reply opens it.
    static void enter() { notBuilt("tower"); }
};

}  // namespace ink
