#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Texture.h"

struct SDL_Rect;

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
///
/// A frame is first noted down, shape by shape, and then painted: whole, or only where it differs from the frame that
/// was painted before, which the target still shows. A frame that looks like the last one costs no painting at all.
class Renderer {
public:
    explicit Renderer(std::shared_ptr<SDL_Renderer> target);
    ~Renderer();
    Renderer(Renderer&&) noexcept;
    Renderer& operator=(Renderer&&) noexcept;

    /// `source` is in texture pixels from the top left.
    void draw(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint = {});
    void draw(const Texture& texture, const Rect& target, const Paint& paint = {});
    void drawTriangle(const Texture& texture, std::span<const Vertex, 3> corners, const Paint& paint = {});
    void fill(const Rect& target, Color color);

    /// Window pixels to one unit of the screen: the resolution to rasterise text at.
    double pixelsPerUnit() const { return screenToWindow.a; }

    /// Starts to note a frame for a window of that many pixels. A complete frame, such as a screenshot's, rasterises
    /// all the text it shows; another only as much as `mayRasteriseText` allows.
    void beginFrame(Size windowPixels, bool complete = false);
    void drawTree(Node& node);
    /// Ends the noting of a frame: leaves out what an opaque shape above covers.
    void endFrame();
    /// Paints the frame noted since `beginFrame`, all of it or only what changed since the last painted frame, and
    /// tells whether any pixel was painted. Left unpainted, a frame has cost only its working out.
    bool paint(bool whole);
    /// The window pixels that the last `paint` painted, in a few areas that may overlap: all of them where it painted
    /// the whole frame.
    std::span<const SDL_Rect> paintedAreas() const;
    /// Whether the noted frame looks any different from the painted one.
    bool hasChanged();
    /// The target no longer shows the last painted frame: the next is painted whole.
    void forgetPainted();
    /// Whether the noted frame left out a picture that was still being decoded: the next frame shows it.
    bool awaitsPictures() const { return leftOutPictures; }

    /// Whether a text may still be rasterised in this frame. A screen full of new text would take several frames' time
    /// to rasterise at once, so a frame takes only so much of that work, and the rest comes in the frames after.
    bool mayRasteriseText() const;
    /// The frame left out a text that waits to be rasterised: the next frame draws it.
    void leaveOutText() { leftOutText = true; }
    bool awaitsText() const { return leftOutText; }

private:
    struct State {
        Transform toWindow;
        double opacity = 1;
        Rect clip;
    };
    struct Shape;
    /// Window pixels that opaque shapes hide, and the lowest of those shapes: what lies below it is not seen there.
    struct Cover;

    void drawSelf(Node& node);
    void setClip(const Rect& clip);
    /// True when a shape is not clipped away.
    bool admit(const Rect& inWindow) const;
    Color faded(Color color) const;
    void drawPolygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint);

    void note(Shape shape);
    /// The window pixels that a shape paints opaque, within its bounds; empty where it paints none for certain.
    SDL_Rect opaquePartOf(const Shape& shape) const;
    /// Takes an opaque part of a noted shape into the covers of the frame, from the top down.
    void addCover(const SDL_Rect& opaque, std::size_t index);
    /// Finds where the noted frame differs from the painted one, in window pixels: a few areas in `areas`, which may
    /// overlap; none where it does not.
    void findChangedAreas();
    /// Adds the part of a shape's bounds that no cover above it hides.
    void addSeenPart(SDL_Rect bounds, std::size_t index, const std::vector<Cover>& above);
    void paintArea(const SDL_Rect& area);
    /// Grows an area to take in each scaled copy that it cuts where even a frame painted whole samples the part left
    /// afresh, as it does where the copy's own clip cuts it: the part painted again would not meet the rest.
    SDL_Rect wholeScaledCopies(SDL_Rect area) const;
    /// Whether the device paints the part of this copy that a clip leaves as a copy of its own, sampled afresh, unless
    /// the copy reaches past the window: that it scales whole first, and then cuts.
    bool scaledAfresh(const Shape& shape) const;
    /// The shape's picture scaled whole to its size, as the device scales it, made off the window where there is none
    /// yet; of a copy that reaches past the window, only the part within it. Gives what to copy where in `from` and
    /// `to`, and tells whether it was made, which moved the device off the window meanwhile; null where the device
    /// could not make it.
    SDL_Texture* prescaled(const Shape& shape, SDL_Texture* picture, SDL_Rect& from, SDL_Rect& to, bool& made);
    /// Lets the copies scaled whole go that the frame no longer shows, and the oldest past two windows' pixels.
    void forgetPrescaled();
    /// Where a software renderer would keep a copy of a whole picture larger than the window, only to paint the part
    /// within it unscaled, a copy of that part: the copy, with what to copy where in `from` and `to`; null where the
    /// shape is painted from the whole picture.
    SDL_Texture* partWithin(const SDL_Rect& window, const Shape& shape, SDL_Rect& from, SDL_Rect& to);
    /// Paints a shape, a copy from `from` of `picture` to `to`.
    void paintShape(const Shape& shape, SDL_Texture* picture, const SDL_Rect& from, const SDL_Rect& to);

    std::shared_ptr<SDL_Renderer> device;
    struct Prescaled;
    std::vector<Prescaled> prescaledCopies;
    /// Frames painted so far, with which a copy scaled whole tells when it was last used.
    std::uint64_t paintedFrames = 0;
    Transform screenToWindow;
    Size windowSize;
    State state;
    std::vector<Shape> noted;
    std::vector<SDL_Rect> areas;
    std::vector<SDL_Rect> joining;
    /// The noted frame's, and the painted one's.
    std::vector<Cover> covers;
    std::vector<Cover> paintedCovers;
    /// The device paints a clipped scaled copy as a copy of its own, sampled afresh (as the software renderer does),
    /// rather than as the part of the whole copy that the clip leaves.
    bool clipsAfresh = true;
    /// The last noted shape that hides the whole screen, if any.
    std::size_t hiding = 0;
    /// The child that held such a shape, this frame and the last one: as a mark only, never followed.
    const Node* hidingNode = nullptr;
    /// The node whose own shapes are being noted.
    const Node* drawing = nullptr;
    const Node* lastHidingNode = nullptr;
    std::vector<Shape> painted;
    /// The window size of the painted frame; nothing painted is known while it is empty.
    Size paintedSize;
    bool leftOutPictures = false;
    bool leftOutText = false;
    bool completeFrame = false;
    /// The glyph work done before this frame.
    std::uint64_t glyphWorkBefore = 0;
};

/// Window pixels that renderers have painted so far, counted once for each area that covers them.
std::uint64_t pixelsPainted();

/// Fits the screen into the middle of a window, whose y grows downwards.
Transform letterbox(Size window);

}  // namespace ink
