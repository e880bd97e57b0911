#pragma once

#include <cstdint>

namespace ink {

/// The player's own estate.
struct EstateLayer {
    static void show();
    /// Asks the server for another player's estate behind the busy indicator, and shows it.
    static void visit(std::int64_t ownerId);
};

}  // namespace ink
