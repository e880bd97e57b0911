#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// A node as large as the screen, with its origin at the bottom left.
class Layer : public Node {
public:
    Layer() : Node(SCREEN) {}
};

/// A rectangle of one colour. The colour's alpha leaves the children opaque.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill, Size area = SCREEN);

protected:
    void draw(Renderer& renderer) override;
};

/// Shows its children only inside its own rectangle.
class ClippingLayer : public Node {
public:
    explicit ClippingLayer(Size area) : Node(area) { setClipsChildren(true); }
};

/// The root of what is on screen. Open screens are its children.
class Scene : public Layer {};

/// Never missing: a director starts with an empty scene.
Scene& runningScene();

/// The open screen of this type, or null. Keep it in a `Handle` beyond the current call.
template <class T>
T* findOpen() {
    return runningScene().findChild<T>();
}

}  // namespace ink
