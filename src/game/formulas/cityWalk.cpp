#include "game/formulas/cityWalk.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

struct GridCell {
    int row{}, column{};

    bool operator==(const GridCell&) const = default;
};

/// The middle of the cell's bottom edge.
MapPoint referencePoint(GridCell cell) {
    return {(cell.column - 0.5) * WalkGrid::CELL_WIDTH, (cell.row + 1) * WalkGrid::CELL_HEIGHT};
}

/// A figure on a cell's bottom edge belongs to that cell.
GridCell cellOfWalker(MapPoint feet) {
    return {WalkGrid::rowOf(feet.y - WalkGrid::CELL_HEIGHT), WalkGrid::columnOf(feet.x)};
}

/// Tries each number from `first` to `last`, both included, and gives the first cell that `look` finds.
template <typename Look>
std::optional<GridCell> search(int first, int last, Look look) {
    const int step = first <= last ? 1 : -1;
    for (int index = first;; index += step) {
        if (const std::optional<GridCell> found = look(index)) return found;
        if (index == last) return std::nullopt;
    }
}

std::optional<GridCell> ifWalkable(const WalkGrid& grid, int row, int column) {
    return grid.isWalkable(row, column) ? std::optional(GridCell{row, column}) : std::nullopt;
}

std::optional<GridCell> firstWalkableCell(const WalkGrid& grid) {
    return search(0, CELL_ROW_NUM - 1, [&](int row) {
        return search(1, CELL_COL_NUM, [&](int column) { return ifWalkable(grid, row, column); });
    });
}

/// `searchesColumn` is false when the column's search runs away from the walker's row and so looks at nothing.
std::optional<GridCell> searchRowAndColumn(const WalkGrid& grid, GridCell target, GridCell source,
                                           bool searchesColumn) {
    const auto inRow =
        search(target.column, source.column, [&](int column) { return ifWalkable(grid, target.row, column); });
    const auto inColumn =
        searchesColumn ? search(target.row, source.row, [&](int row) { return ifWalkable(grid, row, target.column); })
                       : std::nullopt;
    if (!inRow || !inColumn) return inRow ? inRow : inColumn;
    return std::abs(inRow->column - target.column) <= std::abs(inColumn->row - target.row) ? inRow : inColumn;
}

std::optional<GridCell> searchLine(const WalkGrid& grid, GridCell target, GridCell source) {
    if (target.row == source.row || target.column == source.column) return std::nullopt;
    const auto found = search(target.column, source.column, [&](int column) {
        const double rise = (target.row - source.row) * (column - source.column);
        const int row = floorToInt(rise / (target.column - source.column) + source.row);
        for (const int near : {row, row - 1, row + 1}) {
            if (const auto cell = ifWalkable(grid, near, column)) return cell;
        }
        return std::optional<GridCell>();
    });
    return found == source ? std::nullopt : found;
}

}  // namespace

MapPoint adjustPosition(const WalkGrid& grid, MapPoint target, std::optional<MapPoint> source, RowSearch rows) {
    const GridCell aimed{WalkGrid::rowOf(target.y), WalkGrid::columnOf(target.x)};
    // Only a blocked cell moves a story scene's target: one off the grid, as at the window's very bottom edge, or one
    // that an approach puts below it, is walked to as it stands. The city brings such a target into the grid first.
    if (rows == RowSearch::ByHeight && !WalkGrid::contains(aimed.row, aimed.column)) return target;
    const GridCell cell{std::clamp(aimed.row, 0, CELL_ROW_NUM - 1), std::clamp(aimed.column, 1, CELL_COL_NUM)};
    if (grid.isWalkable(cell.row, cell.column)) {
        const MapPoint inside = referencePoint(cell);
        return {cell.column == aimed.column ? target.x : inside.x, cell.row == aimed.row ? target.y : inside.y};
    }

    const std::optional<GridCell> from = source ? cellOfWalker(*source) : firstWalkableCell(grid);
    if (!from) return target;
    // Map y grows downward: for feet at or below the target's height the rows are searched downward.
    const bool searchesDown = source && source->y >= target.y;
    const bool searchesColumn = rows == RowSearch::TowardsWalkerRow || !source ||
                                (searchesDown ? from->row >= cell.row : from->row <= cell.row);
    if (const auto found = searchRowAndColumn(grid, cell, *from, searchesColumn)) return referencePoint(*found);
    if (const auto found = searchLine(grid, cell, *from)) return referencePoint(*found);
    return source.value_or(referencePoint(*from));
}

}  // namespace ink
