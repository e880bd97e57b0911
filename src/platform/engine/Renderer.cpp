#include "platform/engine/Renderer.h"

#include <algorithm>
#include <array>

#include "platform/base/ErrorTrap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sdl.h"

namespace ink {
namespace {

bool isUpright(const Transform& map) {
    return map.b == 0 && map.c == 0;
}

std::array<Vertex, 4> quad(const Rect& target, const Rect& source, bool rotated) {
    const std::array<Point, 4> places{
        {{target.x, target.top()}, {target.right(), target.top()}, {target.right(), target.y}, target.origin()}};
    // Clockwise from the top left too, as the texture's y grows downwards.
    const std::array<Point, 4> texels{
        {source.origin(), {source.right(), source.y}, {source.right(), source.top()}, {source.x, source.top()}}};
    std::array<Vertex, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        corners[index] = {places[index], texels[(index + (rotated ? 1 : 0)) % texels.size()]};
    }
    return corners;
}

SDL_FPoint toFloats(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

Transform letterbox(Size window) {
    const double scale = std::min(window.width / SCREEN.width, window.height / SCREEN.height);
    return {.a = scale,
            .d = -scale,
            .tx = (window.width - SCREEN.width * scale) / 2,
            .ty = (window.height + SCREEN.height * scale) / 2};
}

void Renderer::beginFrame(Size windowPixels, bool rasterise) {
    painting = rasterise;
    screenToWindow = letterbox(windowPixels);
    state = {.toWindow = screenToWindow};
    if (painting) {
        SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(device.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(device.get());
    }
    setClip(screenToWindow(Rect{{}, SCREEN}));
}

void Renderer::drawTree(Node& node) {
    if (!node.visible_ || node.opacity_ == 0) return;
    const State outer = state;
    state.toWindow = outer.toWindow * node.toParentTransform();
    state.opacity *= node.opacity_ / 255.0;
    if (node.clips_) setClip(outer.clip.intersection(state.toWindow(node.clipArea())));

    if (!state.clip.empty()) {
        const auto& children = node.children_;
        std::size_t next = 0;
        for (; next < children.size() && children[next]->zOrder_ < 0; ++next) drawTree(*children[next]);
        drawSelf(node);
        for (; next < children.size(); ++next) drawTree(*children[next]);
    }

    if (node.clips_) setClip(outer.clip);
    state = outer;
}

void Renderer::drawSelf(Node& node) {
    const Transform unflipped = state.toWindow;
    if (node.flipX_) state.toWindow = state.toWindow * Transform{.a = -1, .tx = node.width()};
    if (node.flipY_) state.toWindow = state.toWindow * Transform{.d = -1, .ty = node.height()};
    trap("draw", [&] { node.draw(*this); });
    state.toWindow = unflipped;
}

void Renderer::setClip(const Rect& clip) {
    const SDL_Rect pixels = toPixels(clip);
    // Kept in whole pixels, because SDL takes a rectangle of none as no clipping at all.
    state.clip = {pixels.x, pixels.y, pixels.w, pixels.h};
    if (painting) SDL_RenderSetClipRect(device.get(), &pixels);
}

bool Renderer::admit(const Rect& inWindow) {
    return painting && inWindow.intersects(state.clip);
}

Color Renderer::faded(Color color) const {
    return color.withAlpha(floorToInt(color.a * state.opacity + 0.5));
}

void Renderer::draw(const Texture& texture, const Rect& target, const Paint& paint) {
    draw(texture, {{}, texture.pixelSize()}, target, paint);
}

void Renderer::draw(const Texture& texture, const Rect& source, const Rect& target, const Paint& paint) {
    const Transform& map = state.toWindow;
    const Rect inWindow = map(target);
    if (!admit(inWindow)) return;
    if (paint.rotated || !isUpright(map)) return drawPolygon(&texture, quad(target, source, paint.rotated), paint);

    const SDL_Rect from = toPixels(source);
    const SDL_Rect to = toPixels(inWindow);
    SDL_Texture* picture = texture.upload(device, paint.grey);
    if (!picture || SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;

    const Color color = faded(paint.color);
    SDL_SetTextureColorMod(picture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(picture, color.a);
    const int flip = (map.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.d > 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(device.get(), picture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawTriangle(const Texture& texture, std::span<const Vertex, 3> corners, const Paint& paint) {
    const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
    const auto [bottom, top] = std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
    if (admit(state.toWindow(Rect{left, bottom, right - left, top - bottom}))) drawPolygon(&texture, corners, paint);
}

void Renderer::fill(const Rect& target, Color color) {
    const Rect inWindow = state.toWindow(target);
    if (color.a == 0 || !admit(inWindow)) return;
    if (!isUpright(state.toWindow)) return drawPolygon(nullptr, quad(target, {}, false), {.color = color});

    const SDL_Rect pixels = toPixels(inWindow);
    if (SDL_RectEmpty(&pixels)) return;
    color = faded(color);
    SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(device.get(), &pixels);
}

void Renderer::drawPolygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint) {
    SDL_Texture* picture = texture ? texture->upload(device, paint.grey) : nullptr;
    if (texture && !picture) return;

    const Size extent = texture ? texture->pixelSize() : Size{1, 1};
    const Color color = faded(paint.color);
    std::array<SDL_Vertex, 4> vertices{};
    std::ranges::transform(corners, vertices.begin(), [&](const Vertex& corner) {
        // SDL refuses a coordinate that rounding has pushed past the texture's edge.
        const Point texel{std::clamp(corner.source.x / extent.width, 0.0, 1.0),
                          std::clamp(corner.source.y / extent.height, 0.0, 1.0)};
        return SDL_Vertex{
            toFloats(state.toWindow(corner.position)), {color.r, color.g, color.b, color.a}, toFloats(texel)};
    });
    // A call for each triangle: SDL's software renderer turns a pair into a plain copy, and loses a quarter turn.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        const std::array triangle{vertices[0], vertices[last - 1], vertices[last]};
        SDL_RenderGeometry(device.get(), picture, triangle.data(), triangle.size(), nullptr, 0);
    }
}

}  // namespace ink
