#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct WrestWarLayer {
    /// Joins the field of the wrest war, unless it has not opened.
    static void loadWrestWar();
};

struct TreasureWarLayer {
    /// Joins the field of the treasure war, unless it has not opened.
    static void loadTreasureWar();
};

/// The battlefield of a city's war.
struct CityWarLayer {
    static void loadCityWar(int /*cityId*/) { notBuilt("gang wars"); }
};

}  // namespace ink
