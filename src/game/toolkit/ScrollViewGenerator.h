#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ScrollView.h"

namespace ink {

/// Where a grid's first cell lies, and the way it scrolls.
enum class GridDirection { LeftTop2Right, LeftTop2Down, LeftBottom2Right };

struct GridLayout {
    int totalNumber{};
    /// The rows of a grid that scrolls sideways, or the columns of one that scrolls down. All of them show.
    int cellsNumber = 1;
    /// How many columns, or rows, show at a time along the way it scrolls.
    int cellsNumberExtendible = 1;
    GridDirection direction = GridDirection::LeftTop2Down;
    Size cellSize;
    double spacing = 6;
};

/// A scroll view of equal cells, filled row by row. It is anchored at the corner where its first cell lies.
class ScrollViewGenerator : public ScrollView {
public:
    explicit ScrollViewGenerator(const GridLayout& layout);

    /// Asks for each cell, from 1, row by row. `fill` adds to an empty node of the cell's size, or returns false to
    /// give the place to the next cell of its row. The cells of an earlier call are removed.
    void passData(const std::function<bool(Node& cell, int index)>& fill);

    /// Sideways paging; a step above 0 goes towards the start. True while more than a whole view lies that way.
    bool isScrollable(int step) const;
    /// Moves by whole cells and gives the first visible column, from 0. It is read from where the view stands after
    /// the move, so a step past either end, or a grid of several rows, still names the column that shows.
    int scroll(int step);
    /// The first visible column, from 0, where the view stands now; it moves nothing and stops no glide.
    int firstShown() const;

private:
    Size extent(int columnCount, int rowCount) const;

    GridLayout grid;
    int columns = 0;
};

}  // namespace ink
