#include "platform/engine/FrameTexture.h"

#include <string_view>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Memory.h"
#include "platform/engine/Sdl.h"

namespace ink {
namespace {

// The names of OpenGL that a frame's release needs.
constexpr unsigned GL_FRAMEBUFFER = 0x8D40;
constexpr unsigned GL_COLOR_ATTACHMENT0 = 0x8CE0;
constexpr unsigned GL_TEXTURE_2D = 0x0DE1;

}  // namespace

FrameTexture::FrameTexture(std::shared_ptr<SDL_Renderer> painter, Size bound)
    : device(std::move(painter)), largest(bound) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device.get(), &info) != 0) return;
    if (largest.width <= 0) largest.width = info.max_texture_width;
    if (largest.height <= 0) largest.height = info.max_texture_height;
    // The OpenGL devices keep a framebuffer for each size painted into, and a texture deleted while attached to one
    // lives on with it: a window dragged through a hundred sizes would keep a hundred frames, and one made very large
    // for a moment its frame of that size. So a frame is taken off its framebuffer before it goes.
    const std::string_view name = info.name != nullptr ? info.name : "";
    const char* detach = name == "opengl"      ? "glFramebufferTexture2DEXT"
                         : name == "opengles2" ? "glFramebufferTexture2D"
                                               : nullptr;
    if (detach) detachFrame = reinterpret_cast<decltype(detachFrame)>(SDL_GL_GetProcAddress(detach));
}

FrameTexture::~FrameTexture() {
    release();
}

FrameTexture::Target FrameTexture::prepare(Size windowPixels) {
    SDL_SetRenderTarget(device.get(), nullptr);
    if (frame && windowPixels == frameSize) {
        return SDL_SetRenderTarget(device.get(), frame.get()) == 0 ? Target::Kept : Target::Window;
    }
    release();
    const SDL_Rect pixels = toPixels({{}, windowPixels});
    const bool fits =
        (largest.width <= 0 || pixels.w <= largest.width) && (largest.height <= 0 || pixels.h <= largest.height);
    if (!fits) {
        if (!std::exchange(toldOfLargeWindow, true)) {
            GAME_LOG(
                "a window of {}x{} pixels is larger than the largest picture the device holds, {}x{}: each "
                "change paints it whole",
                pixels.w, pixels.h, largest.width, largest.height);
        }
        return Target::Window;
    }
    toldOfLargeWindow = false;
    SDL_Texture* made =
        SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixels.w, pixels.h);
    if (!made) {
        logWarning("cannot make a frame of {}x{} pixels: {}", pixels.w, pixels.h, SDL_GetError());
        return Target::Window;
    }
    frame.reset(made, SDL_DestroyTexture);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    frameSize = windowPixels;
    return SDL_SetRenderTarget(device.get(), frame.get()) == 0 ? Target::Made : Target::Window;
}

bool FrameTexture::isTarget() const {
    return frame && SDL_GetRenderTarget(device.get()) == frame.get();
}

void FrameTexture::copyToWindow() {
    if (paintWindow()) SDL_RenderCopy(device.get(), frame.get(), nullptr, nullptr);
}

void FrameTexture::copyToWindow(std::span<const SDL_Rect> areas) {
    if (!paintWindow()) return;
    for (const SDL_Rect& area : areas) SDL_RenderCopy(device.get(), frame.get(), &area, &area);
}

bool FrameTexture::paintWindow() {
    if (!isTarget()) return false;
    SDL_SetRenderTarget(device.get(), nullptr);
    // The window keeps the clipping last set while it was painted into directly, which could leave the copy out.
    SDL_RenderSetClipRect(device.get(), nullptr);
    return true;
}

void FrameTexture::release() {
    if (!frame) return;
    if (detachFrame && SDL_SetRenderTarget(device.get(), frame.get()) == 0) {
        SDL_RenderFlush(device.get());
        detachFrame(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    SDL_SetRenderTarget(device.get(), nullptr);
    frame.reset();
    frameSize = {};
    giveBackFreedPagesSoon();
}

}  // namespace ink
