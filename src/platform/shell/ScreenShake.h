#pragma once

#include "platform/engine/Action.h"

namespace ink {

/// Shakes a node and leaves it where it would have been without the shaking.
class ScreenShake : public Timeline {
public:
    /// By up to `x` units sideways and `y` units up and down.
    static Action create(double seconds, double x, double y);

    ScreenShake(double seconds, Point reach) : Timeline(seconds), reach(reach) {}

    void seek(Playback& playback, double time) override;
    void finish(Playback& playback) override;

private:
    void displace(Node& node, Point to);

    Point reach;
    Point displacement;
};

}  // namespace ink
