#include "game/formulas/sectWalk.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace ink {
namespace {

constexpr double W = WalkGrid::CELL_WIDTH;
constexpr double H = WalkGrid::CELL_HEIGHT;
constexpr int LAST_ROW = CELL_ROW_NUM - 1;

enum class Ground { Outside, Blocked, Walkable };

/// The cells are read as one run of text, row after row, the first at position 1: a column of 0 or beyond the last
/// names a cell of a neighbouring row, as the floors' data expects.
Ground groundAt(const WalkGrid& grid, int row, int column) {
    const int position = row * CELL_COL_NUM + column;
    if (position < 1 || position > CELL_COL_NUM * CELL_ROW_NUM) return Ground::Outside;
    const int index = position - 1;
    return grid.isWalkable(index / CELL_COL_NUM, index % CELL_COL_NUM + 1) ? Ground::Walkable : Ground::Blocked;
}

bool walkable(const WalkGrid& grid, int row, int column) {
    return groundAt(grid, row, column) == Ground::Walkable;
}

/// From `from` to `to`, both included, by `step`; none when `from` lies beyond `to` in that direction.
template <typename Visit>
std::optional<int> firstOf(int from, int to, int step, Visit found) {
    for (int at = from; step > 0 ? at <= to : at >= to; at += step) {
        if (found(at)) return at;
    }
    return std::nullopt;
}

MapPoint centreOf(int row, int column) {
    return {column * W - W / 2, (row + 1) * H};
}

}  // namespace

MapPoint sectAdjustPoint(const WalkGrid& grid, MapPoint destination, MapPoint figure) {
    const int c = static_cast<int>(std::ceil(destination.x / W));
    const int r = static_cast<int>(std::floor(destination.y / H));
    if (groundAt(grid, r, c) != Ground::Blocked) return destination;

    // The figure stands on the lower edge of its cell, so its own row is the one above its point.
    const int sc = static_cast<int>(std::ceil(figure.x / W));
    const int sr = static_cast<int>(std::floor((figure.y - H) / H));
    const int sx = figure.x < destination.x ? -1 : 1;
    const int sy = figure.y < destination.y ? -1 : 1;
    const std::optional<int> fc = firstOf(c, sc, sx, [&](int i) { return walkable(grid, r, i); });
    const std::optional<int> fr = firstOf(r, sr, sy, [&](int j) { return walkable(grid, j, c); });
    if (fc && (!fr || std::abs(*fc - c) <= std::abs(*fr - r))) return centreOf(r, *fc);
    if (fr) return centreOf(*fr, c);
    if (c == sc || r == sr) return figure;

    // Along the line towards the figure, with a row of slack either way.
    std::optional<int> hitRow;
    const std::optional<int> hitColumn = firstOf(c, sc, sx, [&](int i) {
        const int y = static_cast<int>(std::floor(static_cast<double>(r - sr) * (i - sc) / (c - sc) + sr));
        hitRow.reset();
        if (walkable(grid, y, i)) {
            hitRow = y;
        } else if (y > 0 && walkable(grid, y - 1, i)) {
            hitRow = y - 1;
        } else if (y < LAST_ROW && walkable(grid, y + 1, i)) {
            hitRow = y + 1;
        }
        return hitRow.has_value();
    });
    if (!hitColumn || (*hitRow == sr && *hitColumn == sc)) return figure;
    return centreOf(*hitRow, *hitColumn);
}

}  // namespace ink
