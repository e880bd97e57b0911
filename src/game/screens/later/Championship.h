#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct ChampionshipLayer {
    static void load() { notBuilt("championship"); }
};

}  // namespace ink
