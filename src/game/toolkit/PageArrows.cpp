#include "game/toolkit/PageArrows.h"

#include <algorithm>

namespace ink {
namespace {

constexpr double STEP_SECONDS = 0.3;

}  // namespace

PageArrows::PageArrows(ScrollView& view, Button& back, Button& forward) : view(view), back(back), forward(forward) {
    // The arrows are not this node's: they reach it through a handle.
    back.setOnTap([arrows = Handle<PageArrows>(*this)] {
        if (arrows) arrows->step(-1);
    });
    forward.setOnTap([arrows = Handle<PageArrows>(*this)] {
        if (arrows) arrows->step(1);
    });
    view.stopped.connect(*this, [this] { follow(); });
    follow();
}

void PageArrows::step(int direction) {
    if (!view) return;
    if (direction < 0 ? view->isAtStart() : view->isAtEnd()) return;
    const bool across = view->content().width() > view->width() + 0.5 && view->content().height() <= view->height();
    // Offsets fall as the list moves on, toward its end, along either axis.
    const Point length = across ? Point{-view->width(), 0} : Point{0, view->height()};
    const Point wanted = view->offset() + length * direction;
    const Point least = view->minOffset(), most = view->maxOffset();
    const Point held{std::clamp(wanted.x, least.x, most.x), std::clamp(wanted.y, least.y, most.y)};
    view->setOffset(held, STEP_SECONDS);
    after(STEP_SECONDS + 0.05, [this] { follow(); });
}

void PageArrows::follow() {
    if (!view) return;
    // A list that fits shows the forward arrow all the same, which then does nothing.
    back->setVisible(!view->isAtStart());
    forward->setVisible(!view->isAtEnd() || view->isAtStart());
}

}  // namespace ink
