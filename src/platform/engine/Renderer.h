#pragma once

#include <memory>
#include <span>

#include "platform/engine/Geometry.h"
#include "platform/engine/Texture.h"

namespace ink {

class Node;

struct Paint {
    Color color;  ///< multiplies the picture
    bool grey = false;
    bool rotated = false;  ///< the source lies turned a quarter clockwise in the texture
};

/// A corner of a textured triangle.
struct Vertex {
    Point position;
    Point source;  ///< texture pixels from the top left
};

/// Draws a node tree. Inside `Node::draw` coordinates are the node's own and its opacity is already applied.
class Renderer {
public:
    explicit Renderer(std::shared_ptr<SDL_Renderer> target) : device(std::move(target)) {}

    /// `source` is in texture pixels from the top left.
    void draw(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint = {});
    void draw(const Texture& texture, const Rect& target, const Paint& paint = {});
    void drawTriangle(const Texture& texture, std::span<const Vertex, 3> corners, const Paint& paint = {});
    void fill(const Rect& target, Color color);

    /// Window pixels to one unit of the screen: the resolution to rasterise text at.
    double pixelsPerUnit() const { return screenToWindow.a; }

    /// Clears a window of that many pixels. Without `rasterise` everything is worked out and nothing is painted.
    void beginFrame(Size windowPixels, bool rasterise);
    void drawTree(Node& node);

private:
    struct State {
        Transform toWindow;
        double opacity = 1;
        Rect clip;
    };

    void drawSelf(Node& node);
    void setClip(const Rect& clip);
    /// True when a shape is to be painted: this frame paints, and the shape is not clipped away.
    bool admit(const Rect& inWindow);
    Color faded(Color color) const;
    void drawPolygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint);

    std::shared_ptr<SDL_Renderer> device;
    Transform screenToWindow;
    State state;
    bool painting = true;
};

/// Fits the screen into the middle of a window, whose y grows downwards.
Transform letterbox(Size window);

}  // namespace ink
