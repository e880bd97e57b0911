/*
 * Tells gestures apart with two timers: a first touch starts one that ends in the single tap and,
 * where a hold is wanted, one that ends in the hold. A second touch while the tap still waits
 * makes the double tap instead.
 */
#include "game/toolkit/Gestures.h"

#include <cmath>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr int DRAGGED_OPACITY = 160;
constexpr int DRAGGED_Z = 2;

}  // namespace

bool GestureReader::began(const Touch& touch, const Actions& actions) {
    if (tapTimer.active()) {
        cancel();
        if (actions.onDouble) actions.onDouble();
        return true;
    }
    // The callbacks are copied into the timers, since `actions` may be a temporary that is gone
    // when they fire.
    tapTimer = after(rules.doubleTapSeconds, [onSingle = actions.onSingle] {
        if (onSingle) onSingle();
    });
    if (rules.holdSeconds > 0 && actions.onHold) {
        holdTimer = after(rules.holdSeconds, [this, onHold = actions.onHold, start = touch.start] {
            // By the default rules the hold comes at 0.2 seconds and must call off the single tap
            // due at 0.3.
            tapTimer.cancel();
            onHold(start);
        });
    }
    return false;
}

bool GestureReader::moved(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    // With `countsDownward` off, y keeps its sign: at a slack of 5, a move of -20 passes as still,
    // one of 6 does not.
    const bool hasStrayed =
        std::abs(moved.x) > rules.slack || (rules.countsDownward ? std::abs(moved.y) : moved.y) > rules.slack;
    if (hasStrayed) cancel();
    return hasStrayed;
}

void GestureReader::cancel() {
    tapTimer.cancel();
    holdTimer.cancel();
}

DragIcon::DragIcon(Node& owner) : owner(owner) {
    everyFrame([this](double) {
        if (!this->owner) removeFromParent();
    });
}

DragIcon& DragIcon::lift(Node& owner, Point onScreen, double scale) {
    auto& icon = runningScene().add<DragIcon>(owner).at(onScreen).scaled(scale).z(DRAGGED_Z);
    icon.setOpacity(DRAGGED_OPACITY);
    return icon;
}

}  // namespace ink
