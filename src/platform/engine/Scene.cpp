/*
 * Fills a layer's own rectangle with its current colour, and gets the running scene from the
 * director.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"

namespace ink {

ColorLayer::ColorLayer(Color fill, Size area) : Node(area) {
    Node::setColor(fill);
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fill({{}, size()}, color());
}

Scene& runningScene() {
    return director().runningScene();
}

}  // namespace ink
