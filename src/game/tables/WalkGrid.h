#pragma once

#include <bitset>

namespace ink {

class Cell;

/// Map coordinates: the origin is at the top left and y grows downward.
inline constexpr int WEB_SIZE_W = 1280;
inline constexpr int WEB_SIZE_H = 768;

inline constexpr int CELL_COL_NUM = 26;
inline constexpr int CELL_ROW_NUM = 16;

/// Where a figure may stand on a map of one screen. Columns count from 1 at the left, rows from 0 at the top.
class WalkGrid {
public:
    static constexpr double CELL_WIDTH = static_cast<double>(WEB_SIZE_W) / CELL_COL_NUM;
    static constexpr double CELL_HEIGHT = static_cast<double>(WEB_SIZE_H) / CELL_ROW_NUM;

    static int columnOf(double x);
    static int rowOf(double y);

    static bool contains(int row, int column);

    /// A cell outside the grid is blocked.
    bool isWalkable(int row, int column) const;
    bool isWalkableAt(double x, double y) const { return isWalkable(rowOf(y), columnOf(x)); }

    friend void readCell(const Cell& cell, WalkGrid& grid);

private:
    std::bitset<std::size_t{CELL_COL_NUM} * CELL_ROW_NUM> walkable;
};

/// The ground of an instance and the point where the player enters. All is blocked where a source gives none.
struct Road {
    int x{};
    int y{};
    WalkGrid path;
};

void readCell(const Cell& cell, Road& road);

/// A transport point to another floor.
struct FloorPortal {
    int x{};
    int y{};
    int floor{};
};

void readCell(const Cell& cell, FloorPortal& row);

}  // namespace ink
