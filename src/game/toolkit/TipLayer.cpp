#include "game/toolkit/TipLayer.h"

#include <algorithm>
#include <limits>

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Stacking.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr double NO_WRAP = std::numeric_limits<double>::max();

/// The step that brings a stretch within 0 and `limit`, `edgeGap` from either end where it fits so; its start wins
/// when it is too long.
double stepInto(double start, double length, double limit, double edgeGap) {
    const double gap = length + 2 * edgeGap <= limit ? edgeGap : 0;
    return std::max(std::min(start, limit - gap - length), gap) - start;
}

}  // namespace

FloatingBox::FloatingBox() {
    setZOrder(Z_TIP);
    // Before every window, also one that opens after the box: such a window would take every touch first, and the box
    // would stay over it, out of reach, until that window closed.
    setTouchPriority(TOUCH_OVER_WINDOWS);
}

void FloatingBox::keepOnScreen(double edgeGap) {
    const Rect box = screenBounds();
    setPosition(position() + Point{stepInto(box.x, box.width, SCREEN.width, edgeGap),
                                   stepInto(box.y, box.height, SCREEN.height, edgeGap)});
}

void FloatingBox::placeNear(const Node& control) {
    constexpr double GAP = 2;
    const Rect target = control.screenBounds();
    const bool fitsAbove = target.top() + GAP + height() <= SCREEN.height;
    const bool fitsBelow = target.y - GAP - height() >= 0;
    if (fitsAbove || fitsBelow) {
        anchored(fitsAbove ? Anchor::Bottom : Anchor::Top)
            .at(target.center().x, fitsAbove ? target.top() + GAP : target.y - GAP);
    } else {
        // Too tall for either: beside it, on the side with more room, rather than over it once brought onto the
        // screen.
        const bool toTheRight = SCREEN.width - target.right() >= target.x;
        anchored(toTheRight ? Anchor::Left : Anchor::Right)
            .at(toTheRight ? target.right() + GAP : target.x - GAP, target.center().y);
    }
    keepOnScreen();
}

Claim FloatingBox::onTouchBegan(const Touch& touch) {
    if (!anyTouchCloses && hitTest(touch.location)) return Claim::Swallow;
    removeFromParent();
    return Claim::Pass;
}

TipLayer::TipLayer(const std::vector<Line>& lines, TipStyle style, double margin) {
    auto& text = add().z(1);
    Size extent;
    for (const Line& line : lines) {
        Label& label =
            text.add<Label>(line, style.fontSize).anchored(Anchor::TopLeft).at(0, -extent.height).aligned(Align::Left);
        if (label.width() > style.width) label.wrapped(style.width);
        extent = {std::max(extent.width, label.width()), extent.height + label.height()};
    }
    const Size fitted{extent.width + 2 * margin, extent.height + 2 * margin};
    const Size wanted = style.box.value_or(Size{std::max(fitted.width, style.leastWidth), fitted.height});
    Node::setSize({std::max(fitted.width, wanted.width), wanted.height});
    text.at((width() - extent.width) / 2, (height() + extent.height) / 2);
    add<DynamicScale9Sprite>("UI/ui_13_237.png", size()).anchored(Anchor::BottomLeft).setStretchedPart({4, 4, 24, 24});
}

TipLayer& TipLayer::show(const std::string& text, Color color, TipStyle style) {
    TipLayer& tip = showMsgListTip({{text, color}}, style);
    tip.setAnchor(Anchor::Bottom);
    return tip;
}

TipLayer& TipLayer::showMsgListTip(const std::vector<TextRun>& lines, TipStyle style) {
    std::vector<Line> onePieceEach;
    onePieceEach.reserve(lines.size());
    for (const TextRun& line : lines) onePieceEach.push_back({line});
    return runningScene().add<TipLayer>(onePieceEach, style);
}

TipLayer& TipLayer::showTipEX(const Line& pieces, double fontSize) {
    return showRow(pieces, 0, fontSize);
}

TipLayer& TipLayer::showRow(const Line& pieces, double leastWidth, double fontSize) {
    return runningScene().add<TipLayer>(std::vector<Line>{pieces}, TipStyle{fontSize, NO_WRAP, {}, leastWidth}, 2);
}

TipLayer& TipLayer::showTipHVEX(const std::vector<Line>& lines, double fontSize) {
    return runningScene().add<TipLayer>(lines, TipStyle{fontSize, NO_WRAP});
}

}  // namespace ink
