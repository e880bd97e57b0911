/*
 * Turns a vertical drag into a choice among stacked pictures. A move shifts the strip from the
 * resting place of the current position; the end of the touch converts the strip's offset back
 * into a fractional position, rounds that to a whole one, snaps there and reports it.
 */
#include "game/toolkit/WheelPicker.h"

#include <algorithm>
#include <cmath>

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr double SNAP = 3.0 / 5;
/// Keeps a turn of exactly 2/5 of a position from falling short by a rounding.
constexpr double ROUNDING = 1e-9;

}  // namespace

// The ends are handled first and wrap whatever the distance. Elsewhere, an upward turn from 2 to
// 2.4 gives floor(3.0) = 3, and a downward one to 1.5 gives floor(0.9) + 1 = 1. A longer drag can
// pass several positions: 3.5 upward gives 4.
int wheelPositionAfter(int position, int count, double inView, bool isDownward) {
    if (count <= 1) return 1;
    if (position <= 1 && isDownward) return count;
    if (position >= count && !isDownward) return 1;
    const double landed = isDownward ? std::floor(inView - SNAP + ROUNDING) + 1 : std::floor(inView + SNAP + ROUNDING);
    return std::clamp(static_cast<int>(landed), 1, count);
}

// The count is at least 1 even without pictures, since clamping to 1..count needs a range that is
// not reversed.
WheelPicker::WheelPicker(const std::vector<std::string>& pictures, Size window, int position,
                         std::function<void(int)> onTurn)
    : Node(window), count(std::max<int>(std::ssize(pictures), 1)), onTurn(std::move(onTurn)) {
    setTouchEnabled(true);
    auto& view = add<ClippingLayer>(window);
    strip = view.add().sized({window.width, window.height * count});
    for (int index = 0; index < std::ssize(pictures); ++index) {
        const double middleY = window.height * (count - index - 0.5);
        strip->add<DynamicSprite>(pictures[index]).at(window.width / 2, middleY);
    }
    setPosition(position);
}

// With 3 positions in a window 43 high, the offsets are -86, -43 and 0.
double WheelPicker::restingY(int position) const {
    return -height() * (count - position);
}

void WheelPicker::setPosition(int position) {
    current = std::clamp(position, 1, count);
    strip->stopAllActions();
    strip->setPosition({0, restingY(current)});
}

void WheelPicker::setGrey(bool grey) {
    setGray(*strip, grey);
}

Claim WheelPicker::onTouchBegan(const Touch& touch) {
    return isTurnable && hitTest(touch.location) ? Claim::Swallow : Claim::Pass;
}

void WheelPicker::onTouchMoved(const Touch& touch) {
    strip->setPosition({0, restingY(current) + (touch.location.y - touch.start.y)});
}

void WheelPicker::onTouchEnded(const Touch& touch) {
    const bool isDownward = touch.location.y < touch.start.y;
    // Must be read before `setPosition` moves the strip. At rest it equals the position: (129 -
    // 43) / 43 = 2.
    const double inView = (strip->height() + strip->position().y) / height();
    setPosition(wheelPositionAfter(current, count, inView, isDownward));
    // Runs even when the strip snaps back to where it was.
    if (onTurn) onTurn(current);
}

void WheelPicker::onTouchCancelled(const Touch&) {
    setPosition(current);
}

}  // namespace ink
