#include "converter/steps/Road.h"

#include <fmt/format.h>

namespace ink::convert {

namespace {

/// The floors and instances walk a grid of 26 columns by 16 rows, read row after row: a mask of another size would
/// put every cell after its first wrong one out of place.
constexpr std::size_t WALK_GRID_CELLS = std::size_t{26} * 16;

}  // namespace

TableValue readRoad(const Element& road) {
    std::string grid = road.content();
    std::erase_if(grid, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (grid.size() != WALK_GRID_CELLS || grid.find_first_not_of("01") != std::string::npos) {
        road.fail(fmt::format("a walk grid must be {} characters of 0 and 1", WALK_GRID_CELLS));
    }
    return road.record("x y").set("path", std::move(grid));
}

TableValue queryRoad(const Element& element) {
    const auto road = element.optionalChild("road");
    return road ? readRoad(*road) : TableValue::table();
}

}  // namespace ink::convert
