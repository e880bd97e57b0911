#pragma once

#include <functional>

#include "platform/base/NotBuilt.h"

namespace ink {

struct HuntLayer {
    /// Fetches its pictures and enters it. `onClosed` runs when the player leaves.
    static void checkResource(const std::function<void()>& /*onClosed*/ = {}) { notBuilt("treasure hunt"); }
};

}  // namespace ink
