#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The own gang, or the list of gangs.
struct GangLayer {
    static void showTechnology() { notBuilt("gang"); }
    static void show();
};

}  // namespace ink
