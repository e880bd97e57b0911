#include <gtest/gtest.h>

#include "game/formulas/sectWalk.h"
#include "game/tables/Cell.h"

namespace ink {
namespace {

constexpr double W = WalkGrid::CELL_WIDTH;
constexpr double H = WalkGrid::CELL_HEIGHT;

/// Where a snapped walk ends in a cell: its middle, on its lower edge. A figure standing there has that row as its own.
constexpr MapPoint feetOn(int row, int column) {
    return {(column - 0.5) * W, (row + 1) * H};
}
constexpr MapPoint inside(int row, int column) {
    return {(column - 1) * W + 5, row * H + 5};
}

WalkGrid gridOf(const std::vector<std::pair<int, int>>& walkable) {
    std::string path(std::size_t{CELL_COL_NUM} * CELL_ROW_NUM, '0');
    for (const auto& [row, column] : walkable) path[row * CELL_COL_NUM + column - 1] = '1';
    const TableValue source(path);
    return Cell(source, "test", "path").as<WalkGrid>();
}

TEST(SectWalk, SnapsABlockedDestinationTowardsTheFigure) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> walkable;
        MapPoint destination;
        MapPoint figure;
        MapPoint expected;
    };
    const MapPoint figure = feetOn(10, 10);
    const Case cases[] = {
        {"a walkable cell is not snapped", {{5, 5}}, inside(5, 5), figure, inside(5, 5)},
        {"below the grid counts as walkable", {}, {300, 770}, figure, {300, 770}},
        {"a tie goes to the row", {{5, 7}, {7, 5}}, inside(5, 5), figure, feetOn(5, 7)},
        {"the column is nearer", {{5, 8}, {7, 5}}, inside(5, 5), figure, feetOn(7, 5)},
        {"only the row", {{5, 9}}, inside(5, 5), figure, feetOn(5, 9)},
        {"the row is searched only towards the figure", {{5, 3}, {8, 5}}, inside(5, 5), figure, feetOn(8, 5)},
        {"along the line, a row of slack", {{7, 7}}, inside(5, 5), figure, feetOn(7, 7)},
        {"nothing between: the figure stays", {{2, 2}}, inside(5, 5), figure, figure},
        {"the figure's own cell is no hit", {{10, 10}}, inside(5, 5), figure, figure},
        {"in the figure's column, no line", {{3, 3}}, inside(5, 10), figure, figure},
        {"in the figure's row, no line", {{3, 3}}, inside(10, 4), figure, figure},
        // A figure above the grid has row -1 as its own: the column is searched down to row 0 and no further.
        {"a figure on the top edge", {{0, 5}}, inside(5, 5), MapPoint{10 * W - 5, 10}, feetOn(0, 5)},
    };
    for (const Case& each : cases) {
        const MapPoint snapped = sectAdjustPoint(gridOf(each.walkable), each.destination, each.figure);
        EXPECT_NEAR(snapped.x, each.expected.x, 1e-9) << each.what;
        EXPECT_NEAR(snapped.y, each.expected.y, 1e-9) << each.what;
    }
}

}  // namespace
}  // namespace ink
