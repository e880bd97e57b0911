/*
 * Does the plane geometry behind node placement, clipping and hit testing: overlapping rectangles,
 * and mapping, chaining and inverting affine transforms.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace ink {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    // Rectangles that do not meet give a negative extent: spans 0 to 10 and 15 to 20 give 10 - 15
    // = -5. `empty` catches that, and one plain empty rectangle is returned.
    const Rect common{left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    return common.empty() ? Rect{} : common;
}

Rect Transform::operator()(const Rect& rect) const {
    const Point corner = (*this)(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point up{c * rect.height, d * rect.height};
    // Negative edge vectors move the lower left corner. Mirrored with a = -1, a rectangle at x = 0
    // and 10 wide starts at -10 and stays 10 wide.
    return {corner.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Transform Transform::inverse() const {
    constexpr double FAR_AWAY = -1e9;
    const double determinant = a * d - b * c;
    // Without this, a hit test on a node scaled to 0 would divide by zero; now it misses.
    if (determinant == 0) return {.a = 0, .d = 0, .tx = FAR_AWAY, .ty = FAR_AWAY};
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

}  // namespace ink
