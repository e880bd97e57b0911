/*
 * Builds a scroll view with an arrow at either end and keeps the arrows' state in step with the
 * offset. reset() measures the content and sets the centre of the first cell; addCell() then takes
 * that centre and moves it on by one cell and gap, so reset() with the right count has to come
 * before the cells. A scroll reaches markEnds() through the view's signal, and a row's arrows are
 * also set by updateArrows() once a glide has had its time.
 */
#include "game/toolkit/ArrowStrip.h"

#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

constexpr Size ARROW{18, 18};
constexpr double ARROW_DISTANCE = 11;
constexpr double GLIDE_SECONDS = 0.2;

}  // namespace

ArrowStrip::ArrowStrip(const StripLayout& layout) : Node(layout.view), layout(layout) {
    view = add<ScrollView>(layout.view, layout.direction);
    view->scrolled.connect(*this, [this] { markEnds(); });
    const Point middle = size().center();
    if (isColumn()) {
        backArrow = addArrow("UI/strip_up", {middle.x, height() + ARROW_DISTANCE}, -1);
        forwardArrow = addArrow("UI/strip_down", {middle.x, -ARROW_DISTANCE}, 1);
    } else {
        backArrow = addArrow("UI/pager_previous", {-ARROW_DISTANCE, middle.y}, -1);
        forwardArrow = addArrow("UI/pager_next", {width() + ARROW_DISTANCE, middle.y}, 1);
    }
    reset(0);
}

void ArrowStrip::reset(std::size_t cellCount) {
    const double cellLength = isColumn() ? layout.cell.height : layout.cell.width;
    const double viewLength = isColumn() ? height() : width();
    // Gaps lie only between cells, so the one after the last is taken off: 3 cells of 40 with a
    // gap of 10 take 140.
    const double cellsLength = static_cast<double>(cellCount) * (cellLength + layout.gap) - layout.gap;
    const bool scrolls = cellsLength > viewLength;
    // A column is as long as its cells, however few, and the view shows it from its top.
    const double length = scrolls || isColumn() ? cellsLength + 2 * layout.margin : viewLength;
    // Half the spare length plus half a cell, as cells are placed by their middles: 140 in a row
    // of 200 gives 50, and the cells span 30 to 170.
    const double first = (length - cellsLength + cellLength) / 2;
    nextCenter = isColumn() ? Point{width() / 2, length - first} : Point{first, height() / 2};

    view->content().removeAllChildren();
    view->setContentSize(isColumn() ? Size{width(), length} : Size{length, height()});
    view->scrollToStart();
    // A column keeps its arrows, as it stands at its top; a row that all fits has none.
    backArrow->setVisible(scrolls || isColumn());
    forwardArrow->setVisible(scrolls || isColumn());
    isColumn() ? markEnds() : updateArrows();

    const Size frame{layout.cell.width + 6, layout.cell.height + 6};
    // The old frame went with the removed children, so each reset makes another, hidden until a
    // tap.
    selection = view->content().add<DynamicScale9Sprite>("UI/ui_4_19.png", frame).z(1).visible(false);
}

Button& ArrowStrip::addCell(std::function<void()> onTap) {
    const Point center = nextCenter;
    nextCenter =
        center + (isColumn() ? Point{0, -layout.cell.height - layout.gap} : Point{layout.cell.width + layout.gap, 0});
    // The centre is copied per cell, since nextCenter has moved on by the time of a tap.
    const auto choose = [this, center, onTap = std::move(onTap)] {
        selection->at(center).visible(true);
        onTap();
    };
    return view->content().add<Button>(layout.cell, choose).at(center);
}

Button& ArrowStrip::addArrow(std::string_view stem, Point place, int direction) {
    const double distance = direction * layout.step;
    // The offset moves the content, so going forward shifts a row left and a column up.
    const Point step = isColumn() ? Point{0, distance} : Point{-distance, 0};
    const auto scroll = [this, step] {
        view->setOffset(view->offset() + step, GLIDE_SECONDS);
        // A row's step lights both arrows between the ends; a column's leaves them to its ends.
        if (!isColumn()) stepTimer = after(GLIDE_SECONDS, [this] { updateArrows(); });
    };
    return add<PictureButton>(buttonPair(stem), ARROW, scroll).at(place);
}

void ArrowStrip::markEnds() {
    // Between the ends the arrows keep what they showed.
    if (view->isAtStart()) {
        backArrow->setEnabled(false);
        forwardArrow->setEnabled(true);
    } else if (view->isAtEnd()) {
        backArrow->setEnabled(true);
        forwardArrow->setEnabled(false);
    }
}

// Unlike markEnds(), this sets both arrows wherever the view stands, so between the ends both are
// lit.
void ArrowStrip::updateArrows() {
    backArrow->setEnabled(!view->isAtStart());
    forwardArrow->setEnabled(!view->isAtEnd());
}

}  // namespace ink
