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

/// The panel of the city war.
struct CastellanInfoLayer {
    static void show() { notBuilt("gang wars"); }
};

/// What the castellan of the gang's city offers.
struct CastellanLayer {
    static void show();
};

/// The guard of the gang's treasure.
struct TreasureGuardLayer {
    /// Opens it, unless it is open.
    static void show();
};

}  // namespace ink
