#pragma once

#include <optional>

#include "game/tables/WalkGrid.h"

namespace ink {

/// A place in map units.
struct MapPoint {
    double x{}, y{};

    bool operator==(const MapPoint&) const = default;
};

/// Which way the search along the target's column runs.
enum class RowSearch {
    /// From the target's row to the walker's, whichever way that is.
    TowardsWalkerRow,
    /// Downward when the walker's feet are at or below the target's height, else upward; when the walker's row lies
    /// the other way, nothing is searched; a target off the grid stays as it is. A story instance's scene searches so.
    ByHeight,
};

/// The city's path rule. A target on a blocked cell moves to a walkable one on the way to the walker, who then goes
/// there in a straight line. Without a walker, the map's first walkable cell stands in.
MapPoint adjustPosition(const WalkGrid& grid, MapPoint target, std::optional<MapPoint> source = {},
                        RowSearch rows = RowSearch::TowardsWalkerRow);

}  // namespace ink
