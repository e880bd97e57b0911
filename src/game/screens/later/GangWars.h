#pragma once

namespace ink {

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
