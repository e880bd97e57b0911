#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/engine/Geometry.h"

// For the engine's own .cpp files only.

namespace ink {

[[noreturn]] inline void throwSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

/// Takes over what an SDL call made, or throws its error.
template <class T>
std::shared_ptr<T> ownOrThrow(T* made, void (*destroy)(T*), std::string_view what) {
    if (!made) throwSdlError(what);
    return {made, destroy};
}

/// Rounds the edges, not the size, so that rectangles that touch leave no seam.
inline SDL_Rect toPixels(const Rect& rect) {
    const auto nearest = [](double value) {
        constexpr double LIMIT = 1 << 24;
        return floorToInt(std::clamp(value + 0.5, -LIMIT, LIMIT));
    };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.right()) - left, nearest(rect.top()) - top};
}

/// The bytes of a row of a 32-bit RGBA surface.
inline Uint8* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

template <class Change>
void changePixels(SDL_Surface& surface, Change change) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<SDL_Color*>(rowOf(surface, y));
        std::for_each(row, row + surface.w, change);
    }
}

}  // namespace ink
