/*
 * Turns map coordinates into grid cells and reads the walkable ground from a text of zeros and
 * ones.
 */
#include "game/tables/WalkGrid.h"

#include <cmath>

#include "game/tables/Cell.h"
#include "platform/base/Numbers.h"

namespace ink {

int WalkGrid::columnOf(double x) {
    // A column is about 49.2 wide and owns its right edge: x = 49 gives 1, x = 50 gives 2, and x =
    // 0 gives 0, outside the grid.
    return floorToInt(std::ceil(x * CELL_COL_NUM / WEB_SIZE_W));
}

int WalkGrid::rowOf(double y) {
    return floorToInt(y / CELL_HEIGHT);
}

bool WalkGrid::contains(int row, int column) {
    return row >= 0 && row < CELL_ROW_NUM && column >= 1 && column <= CELL_COL_NUM;
}

bool WalkGrid::isWalkable(int row, int column) const {
    // The range test must come first, as the bitset's index is unchecked. Row 1, column 1 is bit
    // 26.
    return contains(row, column) && walkable[row * CELL_COL_NUM + column - 1];
}

void readCell(const Cell& cell, WalkGrid& grid) {
    const auto text = cell.as<std::string>();
    // Checked before any bit is written, so a bad text leaves the grid as it was.
    if (text.size() != grid.walkable.size() || text.find_first_not_of("01") != std::string::npos) {
        cell.fail(fmt::format("expected {} characters of 0 and 1", grid.walkable.size()));
    }
    for (std::size_t index = 0; index < text.size(); ++index) grid.walkable[index] = text[index] == '1';
}

void readCell(const Cell& cell, Road& road) {
    if (!cell.isEmpty()) {
        READ_FIELDS(cell, road, x, y, path);
    }
}

TABLE_ROW(FloorPortal, x, y, floor)

}  // namespace ink
