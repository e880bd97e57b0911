#pragma once

#include "platform/engine/Scene.h"

namespace ink {

/// Shows its children only inside a rectangle of the screen, wherever the layer itself is moved.
/// Unlike in a `ClippingLayer`, the children are not positioned from that rectangle's corner.
class InkScissorLayer : public Layer {
public:
    explicit InkScissorLayer(const Rect& onScreen) : window(onScreen) { setClipsChildren(true); }

    Rect clipArea() const override { return toScreenTransform().inverse()(window); }

private:
    Rect window;
};

}  // namespace ink
