#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The championship's score shop.
struct ChampionScoreLayer {
    static void show() { notBuilt("championship"); }
};

}  // namespace ink
