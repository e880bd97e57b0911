#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/toolkit/RatioRow.h"

namespace ink {

/// The rows of a gang list, each a row of columns that a tap chooses; the chosen one wears the selection frame.
class ChoosableRows {
public:
    explicit ChoosableRows(Size rowSize) : size(rowSize) {}

    void clear();
    /// Fills a cell of the list with the next row.
    void add(Node& cell, const std::string& background, const std::vector<RatioRow::Column>& columns,
             std::function<void()> onTap);
    /// From 1; a row that is not there leaves the frame where it is.
    void choose(int row);
    int count() const { return static_cast<int>(cells.size()); }

private:
    Size size;
    std::vector<Handle<Node>> cells;
    Handle<Node> frame;
};

}  // namespace ink
