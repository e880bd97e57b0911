#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct ChampionshipLayer {
    static void load() { notBuilt("championship"); }
};

/// The rules of the championship.
struct ChampionLayer {
    static void show() { notBuilt("championship"); }
};

}  // namespace ink
