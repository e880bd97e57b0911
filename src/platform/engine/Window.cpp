#include "platform/engine/Window.h"

#include "platform/engine/Director.h"
#include "platform/engine/Sdl.h"

namespace ink {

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
    if (!frames) return true;
    const FrameTexture::Target target = frames->prepare(pixelSize());
    // Painted into directly, the window keeps nothing, so what changes is painted whole.
    if (target != FrameTexture::Target::Kept) drawer->forgetPainted();
    return target != FrameTexture::Target::Window;
}

void Window::present() {
    if (frames) frames->copyToWindow();
    SDL_RenderPresent(device.get());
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
