/*
 * Limits points to a rectangle and reads spots and flat areas from table rows.
 */
#include "game/tables/MapArea.h"

#include <algorithm>

#include "game/tables/Cell.h"

namespace ink {

MapSpot MapArea::clamped(MapSpot spot) const {
    // The left and top edges are applied last, so they win if the edges are reversed.
    return {std::max(left, std::min(spot.x, right)), std::max(top, std::min(spot.y, bottom))};
}

TABLE_ROW(MapSpot, x, y)

MapArea readFlatArea(const Cell& row, const std::string& name) {
    const auto edge = [&](const char* side) { return row[name + side].as<double>(); };
    return {edge("_left"), edge("_top"), edge("_right"), edge("_bottom")};
}

}  // namespace ink
