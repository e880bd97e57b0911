#pragma once

#include <cstdint>

#include "platform/base/NotBuilt.h"

namespace ink {

/// The player's own estate.
struct EstateLayer {
    enum class Room { Workshop = 1, Wing = 3, Management = 4 };

    static void show();
    /// Shows it with that room open on that page.
    static void subTaskLayerCallBack(Room, int /*page*/) { notBuilt("estate"); }
    /// Asks the server for another player's estate behind the busy indicator, and shows it.
    static void visit(std::int64_t ownerId);
};

}  // namespace ink
