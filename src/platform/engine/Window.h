#pragma once

#include <memory>
#include <optional>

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
    /// accelerated window may lose that at each present, so painting goes into a picture of its own that is copied.
    bool prepareTarget();
    void present();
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

    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> desktop;
    std::shared_ptr<SDL_Surface> canvas;
    std::shared_ptr<SDL_Renderer> device;
    std::optional<Renderer> drawer;
    /// Where an accelerated device paints; a software one keeps its pixels itself. It goes before the device.
    std::optional<FrameTexture> frames;
};

}  // namespace ink
