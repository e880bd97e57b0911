/*
 * Lays cells out in pages side by side on one strip and moves the strip under a clipped view. Page
 * p lies at p strides, so the strip goes left as the pages go up. Pages are built when they are
 * first needed and dropped once they are more than one away from the current page. Drags, the
 * wheel and callers all settle through `showPage`, which sets the current page, builds it, moves
 * the strip and then tells listeners.
 */
#include "game/toolkit/ItemPager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr double GLIDE_SECONDS = 0.15;

}  // namespace

ItemPager::ItemPager(const PagerLayout& layout)
    : Node(layout.view.width > 0 ? layout.view : layout.page), grid(layout) {
    setClipsChildren(true);
    setTouchedBeforeChildren(true);
    strip = add();
}

void ItemPager::setCells(int count, FillCell fill) {
    cellCount = count;
    fillCell = std::move(fill);
    // Both maps must be emptied before `showPage`, for `buildPage` skips a page that still has a
    // sheet. The current page is kept where the new count allows and clamped where it does not.
    cells.clear();
    sheets.clear();
    strip->removeAllChildren();
    showPage(current);
}

int ItemPager::pageCount() const {
    // Without cells there is still one page, so that the clamp in `showPage` has a valid range. At
    // 12 cells a page, 13 cells make 2.
    return pageOf(std::max(cellCount - 1, 0)) + 1;
}

std::string ItemPager::pageText() const {
    return fmt::format("{}/{}", current + 1, pageCount());
}

void ItemPager::showPage(int page, double seconds) {
    current = std::clamp(page, 0, pageCount() - 1);
    drift = 0;
    buildPage(current);
    dropDistantPages();
    strip->stopAllActions();
    if (seconds > 0) {
        strip->run(ease(Ease::SineOut, moveTo(seconds, restingPlace())));
    } else {
        strip->setPosition(restingPlace());
    }
    // Sent once `current` is set, which may be before a glide has ended.
    pageShown.emit();
}

void ItemPager::buildPage(int page) {
    const int first = page * cellsPerPage();
    // `slideTo` asks for neighbours without checking them, so a page before the first, past the
    // last or already built is passed over here.
    if (page < 0 || first >= cellCount || sheets.contains(page)) return;

    // Each page cuts what its cells draw past its edges, such as the frame of a chosen cell in an outer column, which
    // would otherwise show at the edge of the page beside it.
    Node& sheet = strip->add(grid.page).at(page * stride(), 0);
    sheet.setClipsChildren(true);
    sheets[page] = sheet;
    const Point middle = grid.page.center();
    for (int index = first; index < std::min(first + cellsPerPage(), cellCount); ++index) {
        // Offsets from the page's middle, in pitches: 4 columns give -1.5, -0.5, 0.5 and 1.5. Rows
        // are negated below, as y grows upward and the first row is on top.
        const double column = (index - first) % grid.columns - (grid.columns - 1) / 2.0;
        const int rowIndex = (index - first) / grid.columns;
        const double row = rowIndex - (grid.rows - 1) / 2.0;
        Node& cell = sheet.add().at(middle + Point{column * grid.pitch.width, -row * grid.pitch.height});
        cells[index] = cell;
        fillCell(cell, index);
    }
}

// Their glows would go on playing unseen.
void ItemPager::dropDistantPages() {
    const auto isDistant = [this](int page) { return std::abs(page - current) > 1; };
    // The cells go first, while their pages can still be told from their indices; removing a sheet
    // takes its cells' nodes with it.
    std::erase_if(cells, [&](const auto& entry) { return isDistant(pageOf(entry.first)); });
    std::erase_if(sheets, [&](const auto& entry) {
        if (isDistant(entry.first)) entry.second->removeFromParent();
        return isDistant(entry.first);
    });
}

Node* ItemPager::findCell(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.get();
}

std::optional<int> ItemPager::cellAt(Point onScreen) const {
    // Built cells of a neighbouring page lie outside the view and must not be found there.
    if (!hitTest(onScreen)) return std::nullopt;
    for (const auto& [index, cell] : cells) {
        // The area tested is a whole pitch around the cell's origin, so the gaps between cells
        // count too.
        if (Rect(-grid.pitch.center(), grid.pitch).contains(cell->toLocal(onScreen))) return index;
    }
    return std::nullopt;
}

Claim ItemPager::onTouchBegan(const Touch& touch) {
    return hitTest(touch.location) ? Claim::Share : Claim::Pass;
}

void ItemPager::onTouchMoved(const Touch& touch) {
    const double pulled = touch.location.x - touch.start.x;
    if (!swiping) {
        if (!swipes || cellCount == 0 || std::abs(pulled) < DRAG_THRESHOLD) return;
        swiping = true;
        strip->stopAllActions();
        captureTouch();
    }
    // Held to one stride either way, so a single drag cannot pass the neighbouring page.
    slideTo(restingPlace().x + std::clamp(pulled, -stride(), stride()));
}

void ItemPager::slideTo(double x) {
    // With a stride of 200, x = -250 shows parts of pages 1 and 2, and both are built.
    const int leftPage = floorToInt(-x / stride());
    buildPage(leftPage);
    buildPage(leftPage + 1);
    strip->setX(x);
}

void ItemPager::stayWhereLeft() {
    const double x = std::clamp(strip->position().x, (1 - pageCount()) * stride(), 0.0);
    // Rounds to the nearest page: at a stride of 200, x = -250 gives page 1. `showPage` moves the
    // strip to rest and clears `drift`, so the remainder, here -50, is measured after it and the
    // strip is put back.
    showPage(floorToInt(0.5 - x / stride()));
    drift = x - restingPlace().x;
    slideTo(x);
}

void ItemPager::onTouchEnded(const Touch& touch) {
    if (!std::exchange(swiping, false)) return;
    if (!grid.snaps) return stayWhereLeft();
    const double pulled = touch.location.x - touch.start.x;
    const int step = pulled < 0 ? 1 : -1;
    // A pull to the left leads to the next page. One shorter than `grid.swipe` returns to the
    // current page, and `showPage` clamps a step past either end.
    showPage(std::abs(pulled) >= grid.swipe ? current + step : current, grid.glides ? GLIDE_SECONDS : 0);
}

void ItemPager::onTouchCancelled(const Touch&) {
    if (std::exchange(swiping, false)) showPage(current, grid.glides ? GLIDE_SECONDS : 0);
}

bool ItemPager::onWheel(Point location, Point notches) {
    if (!swipes || swiping || !hitTest(location)) return false;
    const double forward = notches.x - notches.y;
    // Notches during a glide are taken but turn no page, so a quick spin does not run through
    // several.
    if (forward != 0 && !strip->hasActions()) showPage(current + (forward > 0 ? 1 : -1), GLIDE_SECONDS);
    return true;
}

}  // namespace ink
