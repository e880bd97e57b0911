/*
 * Draws pictures through a Cairo context. Shape calls add outlines to the current path, and paint
 * calls colour that path without using it up. The `painted` flag joins the two halves: painting
 * sets it, and the next shape then drops the old path, so shapes made in a row with no paint
 * between them form one path. Temporary changes of coordinates, clip, font or operator sit inside
 * a Placed, whose end restores them. Cairo does not save the path with the rest of its state, so
 * an outline built inside a Placed outlives it.
 */
#include "sandbox/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

#include <cairo-ft.h>

#include "sandbox/art/Dice.h"

namespace ink::sandbox::paint {
namespace {

/// Opened by file, not by family name, so that no machine's font settings change the pictures.
cairo_font_face_t* captionFont() {
    // An index into a font collection, so the file must hold at least three faces.
    constexpr int SIMPLIFIED_CHINESE_FACE = 2;
    static FT_Library library = nullptr;
    // Made on the first call and kept until the program ends, because Cairo goes on using the
    // FreeType face and library behind it. If opening fails, the exception leaves the variable
    // unset and the next call tries again.
    static cairo_font_face_t* const font = [] {
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) != 0 ||
            FT_New_Face(library, INK_CAPTION_FONT, SIMPLIFIED_CHINESE_FACE, &face) != 0) {
            throw std::runtime_error("cannot open the font " INK_CAPTION_FONT);
        }
        // Hinting would fit the outlines to the pixel grid at the traced size, which means nothing
        // once text() has scaled them.
        return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    }();
    return font;
}

/// A small tile of light and dark fibres. Each thread has its own: Cairo writes to the surfaces it reads.
cairo_surface_t* fibres() {
    thread_local const Canvas tile = [] {
        constexpr double SIDE = 64;
        Canvas canvas(SIDE, SIDE);
        Dice dice("fibres");
        for (int i = 0; i < 420; ++i) {
            // Positions and lengths are multiples of half a unit, which is one pixel, so fibres
            // have sharp edges: a draw of 37.4 for y gives 18.5 units, or pixel row 37. Braces
            // evaluate left to right, which fixes the order of the draws.
            const Box fibre{std::floor(dice.between(0, SIDE)), std::floor(dice.between(0, SIDE * 2)) / 2,
                            std::ceil(dice.between(0, 6)) / 2, 0.5};
            canvas.rect(fibre).fill((i % 2 ? WHITE : INK).alpha(dice.between(0.2, 1)));
        }
        return canvas;
    }();
    return tile.surface();
}

// Rounds to whole pixels and never below one: 10.3 units give 20.6, so 21 pixels.
int pixels(double units) {
    return std::max(1, static_cast<int>(std::lround(units * PIXELS_PER_UNIT)));
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace

Canvas::Canvas(double width, double height) : bounds{0, 0, width, height}, context(nullptr, cairo_destroy) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(width), pixels(height));
    context.reset(cairo_create(image));
    // The context holds its own reference to the image, so this only gives up ours.
    cairo_surface_destroy(image);
    // An image that could not be made puts its context into an error state too, so one check
    // covers both.
    if (cairo_status(cairo()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a picture of that size");
    cairo_scale(cairo(), PIXELS_PER_UNIT, PIXELS_PER_UNIT);
    // Much quicker than the defaults, and the pictures look the same.
    cairo_set_tolerance(cairo(), 0.25);
    cairo_set_antialias(cairo(), CAIRO_ANTIALIAS_FAST);
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

// Starts a separate outline, in a fresh path if the last one was painted. Without the new
// sub-path, cairo_arc would draw a line from the previous outline's end to its own start.
void Canvas::beginShape() {
    if (painted) cairo_new_path(cairo());
    painted = false;
    cairo_new_sub_path(cairo());
}

Canvas& Canvas::move(Point to) {
    beginShape();
    // A new sub-path has no current point, so Cairo treats this first line as a move.
    return line(to);
}

Canvas& Canvas::line(Point to) {
    cairo_line_to(cairo(), to.x, to.y);
    return *this;
}

// Turns a curve with one control point into Cairo's kind with two, each lying two thirds of the
// way from an end to the control. From 0 to 6 with control 3, they fall at 2 and 4. The start is
// read from the path, so a move or line must come first.
Canvas& Canvas::curve(Point control, Point to) {
    Point from;
    cairo_get_current_point(cairo(), &from.x, &from.y);
    cairo_curve_to(cairo(), (from.x + 2 * control.x) / 3, (from.y + 2 * control.y) / 3, (to.x + 2 * control.x) / 3,
                   (to.y + 2 * control.y) / 3, to.x, to.y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::polygon(std::initializer_list<Point> corners) {
    beginShape();
    for (const Point corner : corners) line(corner);
    return close();
}

Canvas& Canvas::rect(Box box, double radius) {
    beginShape();
    // Corners can take up at most half the shorter side: a 20 by 10 box asked for radius 8 gets 5.
    // The inner max keeps the upper limit from falling below zero for a box of negative size.
    radius = std::clamp(radius, 0.0, std::max(0.0, box.side() / 2));
    const Box inner = box.inset(radius);
    double angle = 0;
    // With y down, angle 0 points right and angles grow clockwise, so the corners run from bottom
    // right round to top right. Cairo joins each arc to the next with a straight side, and a
    // radius of 0 leaves just the corner points.
    for (const Point corner : {inner.at(1, 1), inner.at(0, 1), inner.at(0, 0), inner.at(1, 0)}) {
        cairo_arc(cairo(), corner.x, corner.y, radius, angle, angle + TURN / 4);
        angle += TURN / 4;
    }
    return close();
}

Canvas& Canvas::ellipse(Point centre, double rx, double ry) {
    beginShape();
    // Scaling by zero would put the context into an error state. Because beginShape has already
    // run, a path that was painted is gone and a following fill does not paint it again.
    if (rx <= 0 || ry <= 0) return *this;
    // The scale that flattens the circle ends with this method, so a later stroke keeps an even
    // width all round.
    const Placed placed(*this, centre);
    cairo_scale(cairo(), rx, ry);
    cairo_arc(cairo(), 0, 0, 1, 0, TURN);
    return close();
}

Canvas& Canvas::arc(Point centre, double radius, double from, double to) {
    beginShape();
    cairo_arc(cairo(), centre.x, centre.y, radius, from, to);
    return *this;
}

namespace {

// Glyphs are measured and traced at one size and then scaled, so one cached font serves every caption.
constexpr double EM = 64;
/// How far a caption's letters may be narrowed before it is drawn smaller.
constexpr double NARROWEST = 0.78;

}  // namespace

// Inverts the narrowing in text(). Text 128 wide at EM, in a width of 78, gives 78 / 128 * 64 /
// 0.78 = 50. Text with no visible width fits at any size, hence infinity.
double Canvas::largestSize(const std::string& text, double width) {
    cairo_save(cairo());
    cairo_set_font_face(cairo(), captionFont());
    cairo_set_font_size(cairo(), EM);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo(), text.c_str(), &extents);
    cairo_restore(cairo());
    if (extents.width <= 0) return std::numeric_limits<double>::infinity();
    return width / extents.width * EM / NARROWEST;
}

Canvas& Canvas::text(const std::string& text, Box box, double size) {
    constexpr double BASELINE = 0.37 * EM;
    beginShape();
    const Placed placed(*this, box.centre());
    cairo_matrix_t place;
    cairo_get_matrix(cairo(), &place);
    // Measuring and tracing happen without the canvas's transform, so glyphs come out at EM size
    // whatever the scale or turn. `place` keeps the box's own transform for later.
    cairo_identity_matrix(cairo());
    cairo_set_font_face(cairo(), captionFont());
    cairo_set_font_size(cairo(), EM);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo(), text.c_str(), &extents);
    if (extents.width <= 0 || box.w <= 0 || size <= 0) return *this;

    // Sets aside any unpainted shapes, so that the glyphs can be traced alone and copied. Both
    // copies are taken under the identity matrix; `before` is put back under it too, so it does
    // not move.
    cairo_path_t* before = cairo_copy_path(cairo());
    cairo_new_path(cairo());
    // Centres the visible ink, not the advance: with a bearing of 4 and a width of 100 the pen
    // starts at -54 and the ink spans -50 to 50.
    cairo_move_to(cairo(), -extents.x_bearing - extents.width / 2, BASELINE);
    cairo_text_path(cairo(), text.c_str());
    cairo_path_t* glyphs = cairo_copy_path(cairo());
    cairo_new_path(cairo());
    cairo_append_path(cairo(), before);

    // Narrows first and shrinks later. For size 32 and text 100 wide, a box 40 wide gives 0.4
    // across and still 0.5 down; a box 20 wide gives 0.2 across and about 0.26 down.
    const double across = std::min(size / EM, box.w / extents.width);
    cairo_set_matrix(cairo(), &place);
    cairo_scale(cairo(), across, std::min(size / EM, across / NARROWEST));
    cairo_append_path(cairo(), glyphs);
    cairo_path_destroy(before);
    cairo_path_destroy(glyphs);
    return *this;
}

Canvas& Canvas::fill(Color color) {
    setColor(cairo(), color);
    cairo_fill_preserve(cairo());
    painted = true;
    return *this;
}

// Takes over the caller's reference to the gradient; after cairo_set_source the context holds its
// own. Three colours land at stops 0, 0.5 and 1.
Canvas& Canvas::fillWith(cairo_pattern_t* gradient, std::initializer_list<Color> colors) {
    double stop = 0;
    for (const Color color : colors) {
        cairo_pattern_add_color_stop_rgba(gradient, stop, color.r, color.g, color.b, color.a);
        stop += 1.0 / static_cast<double>(colors.size() - 1);
    }
    cairo_set_source(cairo(), gradient);
    cairo_pattern_destroy(gradient);
    cairo_fill_preserve(cairo());
    painted = true;
    return *this;
}

Canvas& Canvas::shade(std::initializer_list<Color> colors) {
    // Only the heights matter, as the blend runs straight down. The extents ignore stroke width.
    Point low, high;
    cairo_path_extents(cairo(), &low.x, &low.y, &high.x, &high.y);
    return blend({0, low.y}, {0, high.y}, colors);
}

Canvas& Canvas::blend(Point from, Point to, std::initializer_list<Color> colors) {
    return fillWith(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors);
}

Canvas& Canvas::radiate(Point centre, double radius, std::initializer_list<Color> colors) {
    return fillWith(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colors);
}

Canvas& Canvas::stroke(Color color, double width) {
    setColor(cairo(), color);
    cairo_set_line_width(cairo(), width);
    cairo_stroke_preserve(cairo());
    painted = true;
    return *this;
}

Canvas& Canvas::grain(double strength) {
    const Placed placed(*this);
    cairo_clip_preserve(cairo());
    // Lays the tile pixel for pixel, so the grain keeps its size and direction on scaled or turned
    // shapes. The path and clip stay where they are.
    cairo_identity_matrix(cairo());
    cairo_set_source_surface(cairo(), fibres(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_REPEAT);
    cairo_paint_with_alpha(cairo(), strength);
    painted = true;
    return *this;
}

// Uses up the path, unlike the paint calls. The clip lasts until an enclosing Placed ends.
void Canvas::clip() {
    cairo_clip(cairo());
}

void Canvas::glow(Point centre, double radius, Color color) {
    circle(centre, radius).radiate(centre, radius, {color, color.alpha(0.45), color.alpha(0)});
}

void Canvas::wash(Color color) {
    const Placed placed(*this);
    // This operator keeps the alpha already there, so clear parts of the picture stay clear.
    cairo_set_operator(cairo(), CAIRO_OPERATOR_ATOP);
    setColor(cairo(), color);
    cairo_paint(cairo());
}

// Averages the three colour bytes of each pixel with the middle one, green, counted twice: 40, 100
// and 200 become 110. Alpha is left alone. Cairo must finish its drawing before the bytes are
// read, and be told afterwards that they changed.
void Canvas::removeColor() {
    cairo_surface_flush(surface());
    const auto size = static_cast<std::size_t>(cairo_image_surface_get_stride(surface())) *
                      static_cast<std::size_t>(cairo_image_surface_get_height(surface()));
    const std::span bytes(cairo_image_surface_get_data(surface()), size);
    for (std::size_t i = 0; i < size; i += 4) {
        const auto rgb = bytes.subspan(i, 3);
        std::ranges::fill(rgb, static_cast<unsigned char>((rgb[0] + 2 * rgb[1] + rgb[2]) / 4));
    }
    cairo_surface_mark_dirty(surface());
}

// Points are turned first, then scaled, then moved to the origin. Positive degrees turn clockwise
// on screen. The object needs a name, since a temporary would undo everything at once, and the
// canvas must outlive it.
Placed::Placed(Canvas& canvas, Point origin, double scale, double degrees) : context(canvas.cairo()) {
    cairo_save(context);
    cairo_translate(context, origin.x, origin.y);
    cairo_scale(context, scale, scale);
    cairo_rotate(context, degrees * DEGREE);
}

}  // namespace ink::sandbox::paint
