#pragma once

namespace ink {

/// What the granny at the bridge offers.
struct GrandMotherLayer {
    /// Opens it, unless it is open.
    static void show();
};

}  // namespace ink
