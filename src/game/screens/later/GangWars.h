#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct WrestWarLayer {
    static void loadWrestWar() { notBuilt("gang wars"); }
};

struct TreasureWarLayer {
    static void loadTreasureWar() { notBuilt("gang wars"); }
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
