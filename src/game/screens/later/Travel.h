/*
 * Entering the travel board only passes "travel" to notBuilt.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct TravelLayer {
    static void loadTravel() { notBuilt("travel"); }
};

}  // namespace ink
