#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"

namespace ink {

struct StripLayout {
    Size view;
    Scrolling direction = Scrolling::Horizontal;
    Size cell;
    double gap{};
    /// Before the first cell and after the last, when there are more than fit.
    double margin{};
    /// How far an arrow scrolls.
    double step{};
};

/// A row or a column of buttons of which the last one tapped is framed. A row's cells that all fit are centred, without
/// arrows; more of them scroll, between two arrows that lie outside the strip's own rectangle. A column's cells begin
/// at its top, and it always has its arrows.
class ArrowStrip : public Node {
public:
    explicit ArrowStrip(const StripLayout& layout);

    /// Empties it, and makes room for so many cells.
    void reset(std::size_t cellCount);
    /// Gives the next cell, for the caller to fill.
    Button& addCell(std::function<void()> onTap);

private:
    bool isColumn() const { return layout.direction == Scrolling::Vertical; }
    Button& addArrow(std::string_view stem, Point place, int direction);
    /// At an end, the arrow toward it goes out and the other lights; between them nothing changes.
    void markEnds();
    void updateArrows();

    StripLayout layout;
    Handle<ScrollView> view;
    Handle<Button> backArrow, forwardArrow;
    Handle<Node> selection;
    Point nextCenter;
    Timer stepTimer;
};

}  // namespace ink
