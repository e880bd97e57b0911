#pragma once

namespace ink {

/// The own gang, or the list of gangs.
struct GangLayer {
    static void show();
};

}  // namespace ink
