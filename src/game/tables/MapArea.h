#pragma once

#include <string>

namespace ink {

class Cell;

/// A point in map coordinates: the origin is at the top left and y grows downward.
struct MapSpot {
    double x{};
    double y{};

    bool operator==(const MapSpot&) const = default;
};

/// A rectangle in map coordinates. Its edges belong to it.
struct MapArea {
    double left{};
    double top{};
    double right{};
    double bottom{};

    bool contains(MapSpot spot) const { return clamped(spot) == spot; }

    /// The nearest point of the area.
    MapSpot clamped(MapSpot spot) const;

    /// From the left and top edges of this area to the right and bottom edges of another.
    MapArea through(const MapArea& last) const { return {left, top, last.right, last.bottom}; }

    bool operator==(const MapArea&) const = default;
};

void readCell(const Cell& cell, MapSpot& row);

/// The area that a row stores flat, as `<name>_left`, `<name>_top` and so on.
MapArea readFlatArea(const Cell& row, const std::string& name);

}  // namespace ink
