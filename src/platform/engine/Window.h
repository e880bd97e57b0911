#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/engine/FrameTexture.h"
#include "platform/engine/Renderer.h"

struct SDL_Rect;
struct SDL_Window;

namespace ink {

struct DisplayOptions;

/// Where frames go: a window on the desktop or, when headless, a picture in memory.
class Window {
public:
    explicit Window(const DisplayOptions& options);

    bool isHeadless() const { return !desktop; }
    Renderer& renderer() { return *drawer; }
    /// On a HiDPI display this is more than the size in the desktop's own points.
    Size pixelSize() const;
    void resize(Size size);
    /// Readies the target for a frame, and tells whether it keeps what was painted from one frame to the next. An
    /// accelerated window may lose that at each present, so painting goes into a picture of its own that is copied,
    /// unless the window's buffer has been seen to keep the frame shown last.
    bool prepareTarget();
    /// Shows the frame that was painted. `changed` holds the only window pixels in which it differs from the frame
    /// shown before, if any.
    void present(std::span<const SDL_Rect> changed);
    /// The next present shows the whole frame, as the target holds one that was painted but not shown.
    void forgetShown() { mark.reset(); }
    /// What has been drawn and not yet presented.
    TexturePtr readPixels() const;
    /// The same within the screen alone, without the letterbox's bars: a picture of the screen's size in units.
    TexturePtr readScreen() const;

    /// From the desktop's points within the window to screen coordinates.
    Point toScreen(int x, int y) const;
    /// Tells the input method where to show its candidates.
    void startTextInput(const Rect& onScreen);
    void stopTextInput();

private:
    TexturePtr read(const SDL_Rect& pixels) const;
    void openDesktopWindow(const DisplayOptions& options);
    Transform screenToPoints() const;
    /// An accelerated window, whose buffers may or may not keep a frame once it is shown.
    bool marksFrames() const;
    /// Just after a present: whether the window's buffer, which the next frame goes into, still holds the frame just
    /// shown, as a swap that copies leaves it and one that exchanges buffers does not. The mark in its corner tells.
    bool keepsShownFrame();
    /// Marks the frame about to be shown: its corner pixel differs from the painted one in the lowest bits alone.
    void leaveMark(bool cornerPainted);
    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> desktop;
    std::shared_ptr<SDL_Surface> canvas;
    std::shared_ptr<SDL_Renderer> device;
    /// Some frame was painted straight into the window's buffer since the frame was last painted.
    bool paintedStraight = false;
    /// The corner pixel of the frame shown last, as marked; none where the next present must show the whole frame.
    std::optional<std::uint32_t> mark;
    std::uint8_t shownFrames = 0;
    /// The window's buffer holds the frame shown last, of that size.
    bool shownFrameKept = false;
    Size shownSize;
    /// Presents in a row whose window buffer did not keep the frame before: past a few, the device is taken to
    /// exchange buffers, and whole frames are shown without asking again.
    int unkeptInARow = 0;
    std::optional<Renderer> drawer;
    /// Where an accelerated device paints; a software one keeps its pixels itself. It goes before the device.
    std::optional<FrameTexture> frames;
};

}  // namespace ink
