/*
 * Lays the pictures out in rows from left to right and draws them on one page. Every cell is
 * placed before anything is drawn, since the height of the page is known only after the last row.
 * The cells refer to the caller's specimens instead of copying them.
 */
#include "sandbox/art/ContactSheet.h"

#include <algorithm>

#include "sandbox/art/Encoding.h"

namespace ink::sandbox::paint {
namespace {

constexpr double PAGE_WIDTH = 980, GAP = 4, NAME_HEIGHT = 9, NARROWEST_CELL = 44;

struct Cell {
    const Specimen& specimen;
    Box box;
    double scale;
};

void drawCell(Canvas& page, const Cell& cell) {
    page.text(cell.specimen.name, {cell.box.x, cell.box.y + cell.box.h, cell.box.w, NAME_HEIGHT}, 6).fill(WHITE);
    // A picture's surface is measured in pixels and the page in design units, so the scale is
    // divided by the pixels in a unit.
    const Placed placed(page, {cell.box.x, cell.box.y}, cell.scale / PIXELS_PER_UNIT);
    cairo_set_source_surface(page.cairo(), cell.specimen.picture.surface(), 0, 0);
    cairo_paint(page.cairo());
}

}  // namespace

std::string contactSheet(const std::vector<Specimen>& specimens, double widest) {
    std::vector<Cell> cells;
    Point next{GAP, GAP};
    double bottom = GAP;
    for (const Specimen& specimen : specimens) {
        const Box whole = specimen.picture.box();
        const double scale = std::min(1.0, widest / whole.w), width = std::max(NARROWEST_CELL, whole.w * scale);
        if (next.x + width > PAGE_WIDTH) next = {GAP, bottom};
        cells.push_back({specimen, {next.x, next.y, width, whole.h * scale}, scale});
        next.x += width + GAP;
        bottom = std::max(bottom, next.y + whole.h * scale + NAME_HEIGHT + GAP);
    }
    Canvas page(PAGE_WIDTH, bottom);
    page.rect(page.box()).fill(Color::rgb(0x5a5348));
    for (const Cell& cell : cells) drawCell(page, cell);
    return encodePng(page);
}

}  // namespace ink::sandbox::paint
