#pragma once

namespace ink {

/// The player's own estate.
struct EstateLayer {
    static void show();
};

}  // namespace ink
