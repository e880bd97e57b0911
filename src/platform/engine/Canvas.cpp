/*
 * Collects colours with straight alpha in memory, row by row, and copies them into a texture on
 * request.
 */
#include "platform/engine/Canvas.h"

#include <algorithm>

#include <SDL.h>

namespace ink {

Canvas::Canvas(int wide, int high)
    : width(std::max(1, wide)),
      height(std::max(1, high)),
      pixels(static_cast<std::size_t>(width) * height, Color::BLACK.withAlpha(0)) {}

void Canvas::blend(int x, int y, Color color, int coverage) {
    // Opaque white at coverage 128 over opaque black gives above 128 and below 127, so grey 128 at
    // alpha 255. Leaving at zero also keeps the division in mix valid.
    const int above = color.a * coverage / 255;
    if (above == 0 || x < 0 || y < 0 || x >= width || y >= height) return;

    Color& pixel = pixels[static_cast<std::size_t>(y) * width + x];
    const int below = pixel.a * (255 - above) / 255;
    const auto mix = [&](int upper, int lower) { return (upper * above + lower * below) / (above + below); };
    pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b), above + below};
}

TexturePtr Canvas::toTexture(double pixelsPerUnit) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // One block copy needs Color to be four bytes in RGBA order and rows without padding.
    if (surface) SDL_memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(Color));
    return std::make_shared<Texture>(surface, pixelsPerUnit);
}

}  // namespace ink
