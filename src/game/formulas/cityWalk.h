#pragma once

#include <optional>

#include "game/tables/WalkGrid.h"

namespace ink {

/// A place in map units.
struct MapPoint {
    double x{}, y{};

    bool operator==(const MapPoint&) const = default;
};

/// The city's path rule. A target on a blocked cell moves to a walkable one on the way to the walker, who then goes
/// there in a straight line. Without a walker, the map's first walkable cell stands in.
MapPoint adjustPosition(const WalkGrid& grid, MapPoint target, std::optional<MapPoint> source = {});

}  // namespace ink
