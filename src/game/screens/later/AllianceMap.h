#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The scene of an alliance map.
struct AllianceLayer {
    static void show(int allianceMap);
    static void readForSeal() { notBuilt("alliances"); }
    /// Asks to enter an alliance's base from another of its maps, or from 0 for elsewhere.
    static void loadAlliance(int from, int allianceMap);
};

}  // namespace ink
