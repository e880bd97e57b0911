#pragma once

#include <string>

#include "platform/base/NotBuilt.h"

namespace ink {

/// The roulette's score mall.
struct ScoreMallLayer {
    static void show() { notBuilt("shops"); }
};

}  // namespace ink
