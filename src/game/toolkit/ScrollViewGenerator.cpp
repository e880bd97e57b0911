/*
 * Lays equal cells out in a grid inside a scroll view. The constructor settles the column count,
 * the visible size and the content size from the layout; `passData` then fills the content by that
 * column count, and the paging methods turn the sideways offset into columns and back.
 */
#include "game/toolkit/ScrollViewGenerator.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

bool scrollsDown(const GridLayout& grid) {
    return grid.direction == GridDirection::LeftTop2Down;
}

bool startsAtTop(const GridLayout& grid) {
    return grid.direction != GridDirection::LeftBottom2Right;
}

}  // namespace

ScrollViewGenerator::ScrollViewGenerator(const GridLayout& layout)
    : ScrollView({}, scrollsDown(layout) ? Scrolling::Vertical : Scrolling::Horizontal), grid(layout) {
    setAnchor(startsAtTop(grid) ? Anchor::TopLeft : Anchor::BottomLeft);
    if (grid.totalNumber <= 0) return;

    const int across = std::max(grid.cellsNumber, 1);
    // Rounds up: 10 cells with 3 across need (10 + 2) / 3 = 4 lines, the last one partly filled.
    const int along = (grid.totalNumber + across - 1) / across;
    const int shown = grid.cellsNumberExtendible;
    // Cells are numbered row by row even when the grid scrolls sideways: 10 cells in 3 rows make 4
    // columns, so the rows hold 1-4, 5-8 and 9-10.
    columns = scrollsDown(grid) ? across : along;
    ScrollView::setSize(scrollsDown(grid) ? extent(across, shown) : extent(shown, across));
    setContentSize(scrollsDown(grid) ? extent(across, along) : extent(along, across));
    scrollToStart();
}

// The last cell has no gap after it: 3 columns of 40 with a spacing of 6 take 3 * 46 - 6 = 132.
Size ScrollViewGenerator::extent(int columnCount, int rowCount) const {
    return {columnCount * (grid.cellSize.width + grid.spacing) - grid.spacing,
            rowCount * (grid.cellSize.height + grid.spacing) - grid.spacing};
}

void ScrollViewGenerator::passData(const std::function<bool(Node&, int)>& fill) {
    content().removeAllChildren();
    // Each row asks for its own cells; one that gives nothing hands its place to the next cell of the row, and the row
    // ends that much short: the next row starts with its own first cell.
    for (int row = 0; row * columns < grid.totalNumber; ++row) {
        int placed = 0;
        // `index` moves on even when a cell is refused, while `placed` does not: if `fill` refuses
        // 2, cell 3 takes the second place.
        for (int index = row * columns + 1; index <= std::min((row + 1) * columns, grid.totalNumber); ++index) {
            const Size upToCell = extent(placed + 1, row + 1);
            // y grows upwards, so rows that start at the top are measured down from the content's
            // height, while a bottom start puts the first row at 0.
            const double y =
                startsAtTop(grid) ? content().height() - upToCell.height : upToCell.height - grid.cellSize.height;
            Node& cell = content().add(grid.cellSize).at(upToCell.width - grid.cellSize.width, y);
            if (fill(cell, index)) {
                ++placed;
            } else {
                cell.removeFromParent();
            }
        }
    }
}

bool ScrollViewGenerator::isScrollable(int step) const {
    // The offset falls from its maximum at the start to its minimum at the far end, so a step
    // above 0 looks towards the maximum.
    if (step > 0) return offset().x + width() < maxOffset().x;
    return step == 0 || offset().x - width() > minOffset().x;
}

int ScrollViewGenerator::scroll(int step) {
    if (!startsAtTop(grid)) return 0;
    const double pitch = grid.cellSize.width + grid.spacing;
    setOffset(offset() + Point{step * pitch, 0});
    return firstShown();
}

int ScrollViewGenerator::firstShown() const {
    if (!startsAtTop(grid)) return 0;
    const double pitch = grid.cellSize.width + grid.spacing;
    // Rounds to the nearest column: with a pitch of 46, an offset of -60 gives 1 and one of -70
    // gives 2.
    return floorToInt(-offset().x / pitch + 0.5);
}

}  // namespace ink
