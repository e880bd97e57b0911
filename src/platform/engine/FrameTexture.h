#pragma once

#include <memory>
#include <span>

#include "platform/engine/Geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace ink {

/// The picture that an accelerated device paints frames into, and copies to the window at each present, since the
/// window may lose what was painted there. It is as large as the window, up to the largest picture that the device
/// holds: a window beyond that is painted into directly, until it comes back within.
class FrameTexture {
public:
    enum class Target {
        /// The frame holds what was painted last.
        Kept,
        /// A frame new for this size, to be painted whole.
        Made,
        /// The window itself, which keeps nothing from one present to the next.
        Window,
    };

    /// `bound` may hold the frame below what the device holds.
    explicit FrameTexture(std::shared_ptr<SDL_Renderer> painter, Size bound = {});
    FrameTexture(const FrameTexture&) = delete;
    FrameTexture& operator=(const FrameTexture&) = delete;
    ~FrameTexture();

    /// Makes the device paint into the frame for a window of this many pixels, or into the window.
    Target prepare(Size windowPixels);
    /// Whether the device paints into the frame now.
    bool isTarget() const;
    /// Copies the frame into the window, when it is what the device paints into: whole, or only these areas of it.
    void copyToWindow();
    void copyToWindow(std::span<const SDL_Rect> areas);

private:
    void release();
    /// Turns the device from the frame to the window, when it paints into the frame.
    bool paintWindow();

    std::shared_ptr<SDL_Renderer> device;
    std::shared_ptr<SDL_Texture> frame;
    Size frameSize;
    /// The largest picture that the device holds; none where it names no bound.
    Size largest;
    /// Whether the window has been told of in the log as larger than that, since it last came back within.
    bool toldOfLargeWindow = false;
    /// How the device's driver lets go of a picture painted into, where it needs to be told.
    void (*detachFrame)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
};

}  // namespace ink
