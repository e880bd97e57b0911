#include "platform/engine/Window.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/Sdl.h"

namespace ink {
namespace {

/// Where a present leaves its mark.
constexpr SDL_Rect CORNER{0, 0, 1, 1};
/// Presents in a row whose window buffer had not kept the frame shown before, after which it is not asked again.
constexpr int MOST_UNKEPT = 8;

/// The window pixel at the corner, as the device reads it back from where it paints.
std::optional<std::uint32_t> cornerPixel(SDL_Renderer* device) {
    std::uint32_t pixel = 0;
    if (SDL_RenderReadPixels(device, &CORNER, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0) return std::nullopt;
    return pixel;
}

}  // namespace

Window::Window(const DisplayOptions& options) {
    if (options.headless) {
        resize(options.window);
    } else {
        openDesktopWindow(options);
    }
}

void Window::openDesktopWindow(const DisplayOptions& options) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("reach the display");
    video = {this, [](void*) { SDL_Quit(); }};

    const SDL_Rect size = toPixels({{}, options.window});
    desktop = ownOrThrow(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                          size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                         SDL_DestroyWindow, "open a window");
    const SDL_Rect smallest = toPixels({{}, SCREEN});
    SDL_SetWindowMinimumSize(desktop.get(), smallest.w, smallest.h);
    device = ownOrThrow(SDL_CreateRenderer(desktop.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer,
                        "draw in the window");
    drawer.emplace(device);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        frames.emplace(device);
    stopTextInput();
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {width, height};
}

void Window::resize(Size size) {
    const SDL_Rect pixels = toPixels({{}, size});
    if (desktop) return SDL_SetWindowSize(desktop.get(), pixels.w, pixels.h);

    auto resized = ownOrThrow(SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 0, SDL_PIXELFORMAT_RGB888),
                              SDL_FreeSurface, "make a canvas");
    device = ownOrThrow(SDL_CreateSoftwareRenderer(resized.get()), SDL_DestroyRenderer, "draw on the canvas");
    drawer.emplace(device);
    canvas = std::move(resized);
}

bool Window::prepareTarget() {
    if (!marksFrames()) return true;
    SDL_SetRenderTarget(device.get(), nullptr);
    // Where the window's buffer still holds the frame shown last, the changes are painted straight into it: a
    // rasteriser without a graphics card spends as long on copying a whole frame as on all the rest.
    // A window that has changed its size has a buffer of the new size, which holds nothing yet.
    const Size size = pixelSize();
    if (shownFrameKept && size == shownSize) {
        paintedStraight = true;
        return true;
    }
    const FrameTexture::Target target = frames->prepare(size);
    // A window of another size has buffers of its own, which may keep frames where the last ones did not.
    if (target == FrameTexture::Target::Made) unkeptInARow = 0;
    // A new frame holds nothing, the window painted into directly keeps nothing of its own, and the frame does not
    // hold what was painted straight into the window meanwhile: each is painted whole.
    const bool straight = std::exchange(paintedStraight, false);
    if (target != FrameTexture::Target::Kept || straight) drawer->forgetPainted();
    return target != FrameTexture::Target::Window;
}

void Window::present(std::span<const SDL_Rect> changed) {
    SDL_Renderer* const target = device.get();
    if (!marksFrames()) return SDL_RenderPresent(target);
    // What was painted straight into the window's buffer may have left a clip there.
    SDL_RenderSetClipRect(target, nullptr);
    bool cornerPainted =
        std::ranges::any_of(changed, [](const SDL_Rect& area) { return SDL_HasIntersection(&area, &CORNER); });
    if (frames->isTarget()) {
        // Painted into a picture of its own: copied whole, or where the window's buffer may hold the frame shown
        // last, only what changed, and the corner that its mark took.
        if (mark && shownFrameKept) {
            std::vector<SDL_Rect> areas(changed.begin(), changed.end());
            areas.push_back(CORNER);
            frames->copyToWindow(areas);
        } else {
            frames->copyToWindow();
        }
        cornerPainted = true;
    }
    leaveMark(cornerPainted);
    SDL_RenderPresent(target);
    shownFrameKept = keepsShownFrame();
    shownSize = pixelSize();
}

bool Window::marksFrames() const {
    return desktop && frames;
}

bool Window::keepsShownFrame() {
    if (!mark || unkeptInARow >= MOST_UNKEPT) return false;
    const bool kept = cornerPixel(device.get()) == mark;
    unkeptInARow = kept ? 0 : unkeptInARow + 1;
    return kept;
}

void Window::leaveMark(bool cornerPainted) {
    const std::optional<std::uint32_t> last = std::exchange(mark, std::nullopt);
    if (unkeptInARow >= MOST_UNKEPT) return;
    // Only the lowest bits of the corner are the mark's: the rest is the frame's own, and the same as in the last
    // mark unless the corner was painted since, which reading it back would wait for.
    const std::optional<std::uint32_t> painted = cornerPainted || !last ? cornerPixel(device.get()) : last;
    if (!painted) return;
    // The count of frames shown, in the lowest bit of each colour: a buffer left from any of the seven frames before
    // holds another count, and the pixel looks the same.
    const std::uint32_t count = ++shownFrames % 8;
    const std::uint32_t marked = (*painted & 0xFFFEFEFE) | (count & 1) << 16 | (count >> 1 & 1) << 8 | (count >> 2 & 1);
    SDL_Renderer* const target = device.get();
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, marked >> 16 & 0xFF, marked >> 8 & 0xFF, marked & 0xFF, SDL_ALPHA_OPAQUE);
    if (SDL_RenderDrawPoint(target, CORNER.x, CORNER.y) == 0) mark = marked;
}

TexturePtr Window::readPixels() const {
    return read(toPixels({{}, pixelSize()}));
}

TexturePtr Window::readScreen() const {
    return read(toPixels(letterbox(pixelSize())(Rect{{}, SCREEN})));
}

TexturePtr Window::read(const SDL_Rect& pixels) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 0, SDL_PIXELFORMAT_RGBA32);
    auto picture = std::make_shared<const Texture>(surface, letterbox(pixelSize()).a);
    if (SDL_RenderReadPixels(device.get(), &pixels, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        throwSdlError("read the screen");
    }
    return picture;
}

Transform Window::screenToPoints() const {
    if (!desktop) return letterbox(pixelSize());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(desktop.get(), &width, &height);
    return letterbox({width, height});
}

Point Window::toScreen(int x, int y) const {
    return screenToPoints().inverse()(Point{x, y});
}

void Window::startTextInput(const Rect& onScreen) {
    if (!desktop) return;
    SDL_Rect field = toPixels(screenToPoints()(onScreen));
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    if (desktop) SDL_StopTextInput();
}

}  // namespace ink
