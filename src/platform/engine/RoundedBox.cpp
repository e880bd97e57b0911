/*
 * Paints a bordered, rounded panel pixel by pixel into a texture and keeps that for later frames.
 * Drawing makes the texture when there is none or the resolution has changed, and tints it with
 * the node's colour. Each pixel's depth inside the outline decides its share of fill and border.
 */
#include "platform/engine/RoundedBox.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Renderer.h"

namespace ink {
namespace {

Color between(Color from, Color to, double share) {
    const auto mix = [share](int first, int second) { return static_cast<int>(first + (second - first) * share); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// How far a point lies inside the edge of a rounded rectangle; negative outside it.
double depthInside(Point point, Size size, double radius) {
    // Both are measured from the centre of the nearest corner's arc: in a 20 by 20 box of radius
    // 4, the point (1, 10) gives x = 3, y = -6 and so a depth of 1.
    const double x = std::abs(point.x - size.width / 2) - (size.width / 2 - radius);
    const double y = std::abs(point.y - size.height / 2) - (size.height / 2 - radius);
    return radius - (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y));
}

// Softens the edge over one pixel: depth 0 gives 127, half a pixel inside gives 255.
int coverage(double depth) {
    return static_cast<int>(255 * std::clamp(depth + 0.5, 0.0, 1.0));
}

}  // namespace

RoundedBox::RoundedBox(Size size, const BoxStyle& look) : Node(size), style(look) {
    setAnchor(Anchor::Center);
}

void RoundedBox::setSize(Size size) {
    // `draw` compares only the resolution, so a picture of the old size has to go here.
    picture.reset();
    markChanged();
    Node::setSize(size);
}

void RoundedBox::draw(Renderer& renderer) {
    if (!picture || picture->pixelsPerUnit() != renderer.pixelsPerUnit()) rasterise(renderer.pixelsPerUnit());
    renderer.draw(*picture, {Point{}, picture->size()}, {.color = color()});
}

void RoundedBox::rasterise(double pixelsPerUnit) {
    const int columns = floorToInt(width() * pixelsPerUnit + 0.5);
    const int rows = floorToInt(height() * pixelsPerUnit + 0.5);
    const double radius = std::min({style.radius * pixelsPerUnit, columns / 2.0, rows / 2.0});
    const double borderWidth = style.borderWidth * pixelsPerUnit;

    Canvas canvas(columns, rows);
    for (int y = 0; y < rows; ++y) {
        const Color fill = between(style.top, style.bottom, static_cast<double>(y) / rows);
        for (int x = 0; x < columns; ++x) {
            const double depth = depthInside({x + 0.5, y + 0.5}, {columns, rows}, radius);
            // The fill ends under the middle of the border, so that no gap shows between their
            // softened edges.
            canvas.blend(x, y, fill, coverage(depth - borderWidth / 2));
            canvas.blend(x, y, style.border, coverage(depth) - coverage(depth - borderWidth));
        }
    }
    picture = canvas.toTexture(pixelsPerUnit);
}

}  // namespace ink
