/*
 * Shows a page count between two arrows. A tap hands the neighbouring page to the caller's
 * callback and changes nothing here; the text and the arrows follow when the caller comes back
 * with `setPage`.
 */
#include "game/toolkit/Pager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/toolkit/Buttons.h"

namespace ink {

Pager::Pager(const std::function<void(int)>& onTurn, PagerLook look)
    : Node({look.width, look.arrowSize}), greysAtEnds(look.greysAtEnds), countsNoPages(look.countsNoPages) {
    setAnchor(Anchor::Center);
    const Size arrow{look.arrowSize, look.arrowSize};
    previous = add<PictureButton>(buttonPair(look.previousFace), arrow, [this, onTurn] {
                   onTurn(current - 1);
               }).anchored(Anchor::BottomLeft);
    next = add<PictureButton>(buttonPair(look.nextFace), arrow, [this, onTurn] { onTurn(current + 1); })
               .anchored(Anchor::BottomRight)
               .at(look.width, 0);
    label = add<Label>("", look.fontSize).at(size().center()).fitted(look.width - 2 * arrow.width);
    setPage(1, 1);
}

void Pager::setPage(int page, int pageCount) {
    // Taken before the count is raised to 1: an empty list can read "1/0", while the clamp below
    // still gets a valid range of 1 to 1.
    const int total = std::max(pageCount, countsNoPages ? 0 : 1);
    pageCount = std::max(pageCount, 1);
    // With arrows that stay enabled the screen keeps its own page, which may lie past a total that has shrunk.
    current = greysAtEnds ? std::clamp(page, 1, pageCount) : std::max(page, 1);
    label->setText(fmt::format("{}/{}", current, total));
    previous->setEnabled(!greysAtEnds || current > 1);
    next->setEnabled(!greysAtEnds || current < pageCount);
}

}  // namespace ink
