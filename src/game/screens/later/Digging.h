/*
 * Entering the dig only passes "digging" to notBuilt.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct DigLayer {
    static void loadDig() { notBuilt("digging"); }
};

}  // namespace ink
