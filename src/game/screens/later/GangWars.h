#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct WrestWarLayer {
    static void loadWrestWar() { notBuilt("gang wars"); }
};

struct TreasureWarLayer {
    static void loadTreasureWar() { notBuilt("gang wars"); }
};

/// The battlefield of a city's war.
struct CityWarLayer {
    static void loadCityWar(int /*cityId*/) { notBuilt("gang wars"); }
};

}  // namespace ink
