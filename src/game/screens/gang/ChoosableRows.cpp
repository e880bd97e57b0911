/*
 * Keeps the cells of a list in order and moves one selection frame among them; callers number rows
 * from 1, the vector from 0.
 */
#include "game/screens/gang/ChoosableRows.h"

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"

namespace ink {

void ChoosableRows::clear() {
    // Only the handles are dropped; no node is removed here.
    cells.clear();
    frame = {};
}

void ChoosableRows::add(Node& cell, const std::string& background, const std::vector<RatioRow::Column>& columns,
                        std::function<void()> onTap) {
    const Point middle = size.center();
    cell.add<Button>(size, std::move(onTap)).at(middle).add<RatioRow>(background, size, columns).at(middle);
    cells.emplace_back(&cell);
}

void ChoosableRows::choose(int row) {
    if (row < 1 || row > count() || !cells[row - 1]) return;
    // The old frame goes first, so one row at most wears it.
    if (frame) frame->removeFromParent();
    frame = &cells[row - 1]->add<DynamicScale9Sprite>("UI/ui_13_45.png", size).at(size.center());
}

}  // namespace ink
