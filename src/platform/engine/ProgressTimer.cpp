/*
 * Draws a share of a sprite's picture, as a bar or a dial, and tweens that share over time. The
 * actions go through setPercent, which holds the value within 0 to 100; draw then turns it into
 * geometry. Bars take matching rectangles from the frame and the node, dials a fan of triangles.
 */
#include "platform/engine/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/Renderer.h"
#include "platform/engine/Tween.h"

namespace ink {
namespace {

// A share of 0.25 of a 200 by 50 size gives {150, 0, 50, 50} for RightToLeft. The default serves
// LeftToRight, as draw sends the radial sweeps to drawDial.
Rect filledPart(Size whole, Sweep sweep, double share) {
    const Size part = whole * share;
    switch (sweep) {
        case Sweep::RightToLeft: return {whole.width - part.width, 0, part.width, whole.height};
        case Sweep::BottomToTop: return {0, 0, whole.width, part.height};
        case Sweep::TopToBottom: return {0, whole.height - part.height, whole.width, part.height};
        default: return {0, 0, part.width, whole.height};
    }
}

/// Where a clock's hand, `turns` past twelve, meets the rectangle's edge.
Point rimPoint(const Rect& dial, double turns) {
    const Point hand{std::sin(turns * 2 * std::numbers::pi), std::cos(turns * 2 * std::numbers::pi)};
    // Dividing by the longer component, never zero, puts the hand on the edge of a square from -1
    // to 1: an eighth of a turn gives (1, 1), the top right corner.
    const Point reach = hand / std::max(std::abs(hand.x), std::abs(hand.y));
    return dial.center() + Point{reach.x * dial.width / 2, reach.y * dial.height / 2};
}

// Throws std::bad_cast if the action runs on another kind of node.
ProgressTimer& asTimer(Node& node) {
    return dynamic_cast<ProgressTimer&>(node);
}

}  // namespace

void ProgressTimer::setPercent(double percent) {
    change(percent_, percent > 0 ? std::min(percent, 100.0) : 0);
}

void ProgressTimer::draw(Renderer& renderer) {
    if (!hasPicture() || frame().trimmed.empty()) return;
    if (percent_ >= 100) return Sprite::draw(renderer);
    if (sweep_ == Sweep::Clockwise || sweep_ == Sweep::CounterClockwise) return drawDial(renderer);
    drawBar(renderer);
}

void ProgressTimer::drawBar(Renderer& renderer) const {
    const double share = percent_ / 100;
    drawPart(renderer, filledPart(frame().size, sweep_, share), filledPart(size(), sweep_, share));
}

void ProgressTimer::drawDial(Renderer& renderer) const {
    // Within an eighth of a turn the rim is straight, so one triangle covers it.
    constexpr double EIGHTH = 0.125;
    const SpriteFrame& picture = frame();
    const Transform toNode{.a = width() / picture.size.width, .d = height() / picture.size.height};
    const Transform toTexture = picture.toTexture();
    const auto vertex = [&](Point point) { return Vertex{toNode(point), toTexture(point)}; };

    const double direction = sweep_ == Sweep::Clockwise ? 1 : -1;
    const double turns = percent_ / 100;
    // At 30 percent, triangles start at 0, 0.125 and 0.25, and the last is cut short at 0.3.
    for (int eighth = 0; eighth * EIGHTH < turns; ++eighth) {
        const double from = eighth * EIGHTH;
        const std::array corners{vertex(picture.trimmed.center()), vertex(rimPoint(picture.trimmed, direction * from)),
                                 vertex(rimPoint(picture.trimmed, direction * std::min(from + EIGHTH, turns)))};
        renderer.drawTriangle(*picture.texture, corners, {.color = color(), .grey = isGrey()});
    }
}

Action progressTo(double seconds, double percent) {
    return tweenFrom(
        seconds, [](Node& node) { return asTimer(node).percent(); },
        [percent](Node& node, double from, double progress) {
            asTimer(node).setPercent(blend(from, percent, progress));
        });
}

// Starts from the given value, whatever the timer showed before.
Action progressFromTo(double seconds, double from, double to) {
    return tween(seconds, [=](Node& node, double progress) { asTimer(node).setPercent(blend(from, to, progress)); });
}

}  // namespace ink
