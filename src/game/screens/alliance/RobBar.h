#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace ink {

class PictureBar;

/// The bar that fills while the player robs a pile. It fills in `time` fiftieths of 6 a tick, so a time of 5 takes
/// 84 ticks of 0.02 s; then it closes and `onFinish` runs. A touch outside it closes it and runs `onCancel`, and goes
/// on to the map. It belongs to the map, so it ends with it.
class RobBar : public Node {
public:
    static constexpr Size SIZE{160, 14};
    /// Where it stands on the screen.
    static constexpr Rect PLACE{Point{(SCREEN.width - SIZE.width) / 2, SCREEN.height * 0.4 - SIZE.height / 2}, SIZE};

    RobBar(double time, std::function<void()> onFinish, std::function<void()> onCancel);

    double fraction() const;

private:
    Claim onTouchBegan(const Touch& touch) override;
    void tick();

    const double time;
    std::function<void()> onFinish, onCancel;
    Handle<PictureBar> bar;
    int counter = 0;
};

}  // namespace ink
