/*
 * Entering the hunt only passes "bird hunt" to notBuilt.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct HuntBirdLayer {
    static void loadHuntBird() { notBuilt("bird hunt"); }
};

}  // namespace ink
