#pragma once

#include "game/toolkit/Stacking.h"
#include "platform/engine/Node.h"

namespace ink {

/// Notes where each touch begins, before any window sees it, and lets it go on.
class TouchPoint : public Node {
public:
    TouchPoint() {
        setTouchEnabled(true);
        setTouchPriority(TOUCH_OVER_WINDOWS);
    }

    Point last() const { return lastStart; }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        lastStart = touch.location;
        return Claim::Pass;
    }

private:
    Point lastStart;
};

}  // namespace ink
