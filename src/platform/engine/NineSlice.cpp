/*
 * Draws a picture as a grid of nine parts, so that a panel can take a new size without distorting
 * its corners. Drawing cuts the picture's two axes, stretches the cuts to the node's size and
 * pairs source and target parts by index.
 */
#include "platform/engine/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ink {
namespace {

/// Where the three slices of one axis begin and end.
using Cuts = std::array<double, 4>;

/// Corners that do not fit shrink together.
Cuts stretch(const Cuts& picture, double length) {
    const double first = picture[1];
    const double last = picture[3] - picture[2];
    // Corners 30 and 30 in a length of 40 shrink by 40 / 60 to 20 each, leaving no middle. Corners
    // of 0 never reach the division.
    const double shrink = first + last > std::max(length, 0.0) ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

Rect slice(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

Rect middleThird(Size picture, double pixelsPerUnit) {
    // Rounds down to whole pixels so that no cut runs through one: 10 units at 2 pixels per unit
    // give floor(20 / 3) = 6 pixels, or 3 units.
    const auto margin = [&](double length) { return std::floor(length * pixelsPerUnit / 3) / pixelsPerUnit; };
    const Point corner{margin(picture.width), margin(picture.height)};
    return {corner, Size{picture.width - 2 * corner.x, picture.height - 2 * corner.y}};
}

}  // namespace

NineSlice::NineSlice(std::string_view picture, Size area) : Sprite(picture) {
    Sprite::setSize(area);
}

void NineSlice::draw(Renderer& renderer) {
    if (!hasPicture()) return;
    const Size picture = frame().size;
    Rect middle = stretched_.value_or(Rect{}).intersection({{}, picture});
    if (middle.empty()) middle = middleThird(picture, frame().texture->pixelsPerUnit());

    const Cuts columns{0, middle.x, middle.right(), picture.width};
    // The stretched part is measured from the top but rows count from the bottom, so its lower
    // edge becomes the first cut.
    const Cuts rows{0, picture.height - middle.top(), picture.height - middle.y, picture.height};
    const Cuts targetColumns = stretch(columns, width());
    const Cuts targetRows = stretch(rows, height());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            drawPart(renderer, slice(columns, rows, column, row), slice(targetColumns, targetRows, column, row));
        }
    }
}

}  // namespace ink
