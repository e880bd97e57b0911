#pragma once

#include <functional>
#include <utility>

#include "game/toolkit/Stacking.h"
#include "platform/engine/Node.h"

namespace ink {

/// Notes where each touch begins, before any window sees it, and lets it go on. Given `onStray`, it also follows
/// each touch and tells of its moves, wherever the touch began.
class TouchPoint : public Node {
public:
    using StrayCall = std::function<void(const Touch&)>;

    explicit TouchPoint(StrayCall stray = {}) : onStray(std::move(stray)) {
        setTouchEnabled(true);
        setTouchPriority(TOUCH_OVER_WINDOWS);
    }

    Point last() const { return lastStart; }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        lastStart = touch.location;
        return onStray ? Claim::Share : Claim::Pass;
    }
    void onTouchMoved(const Touch& touch) override {
        if (onStray) onStray(touch);
    }

private:
    StrayCall onStray;
    Point lastStart;
};

}  // namespace ink
