#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The window of the alliance's tasks.
struct AllianceTaskLayer {
    enum class Tab { Material = 1, Tasks = 2 };
    static void show(Tab) { notBuilt("alliances"); }
};

}  // namespace ink
