#pragma once

#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>

#include <cairo.h>

#include "sandbox/art/Color.h"

namespace ink::sandbox::paint {

inline constexpr double PIXELS_PER_UNIT = 2;
inline constexpr double TURN = 2 * std::numbers::pi;
inline constexpr double DEGREE = TURN / 360;

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point centre() const { return at(0.5, 0.5); }
    double side() const { return w < h ? w : h; }
};

/// A picture being drawn, in design units with y down. Shape calls build a path; paint calls keep it,
/// so that they chain, until the next shape starts: `canvas.circle(p, 4).fill(GOLD).stroke(INK, 1)`.
class Canvas {
public:
    Canvas(double width, double height);

    Box box() const { return bounds; }
    cairo_t* cairo() const { return context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cairo()); }

    Canvas& move(Point to);
    Canvas& line(Point to);
    Canvas& curve(Point control, Point to);
    Canvas& close();
    Canvas& polygon(std::initializer_list<Point> corners);
    Canvas& rect(Box box, double radius = 0);
    Canvas& ellipse(Point centre, double rx, double ry);
    Canvas& circle(Point centre, double radius) { return ellipse(centre, radius, radius); }
    Canvas& arc(Point centre, double radius, double from, double to);
    /// The outline of one line of text, centred in the box and made smaller until it fits.
    Canvas& text(const std::string& text, Box box, double size);
    /// The largest size at which `text` keeps its full height within that width.
    double largestSize(const std::string& text, double width);

    Canvas& fill(Color color);
    /// Fills with colours spread evenly from the top of the path to its bottom.
    Canvas& shade(std::initializer_list<Color> colors);
    /// Fills with colours spread evenly along a line.
    Canvas& blend(Point from, Point to, std::initializer_list<Color> colors);
    /// Fills with colours spread evenly from a centre outwards.
    Canvas& radiate(Point centre, double radius, std::initializer_list<Color> colors);
    Canvas& stroke(Color color, double width);
    /// Lays the fibres of paper over the path.
    Canvas& grain(double strength);
    void clip();

    /// A soft round light.
    void glow(Point centre, double radius, Color color);
    /// Mixes a colour into everything drawn so far.
    void wash(Color color);
    void removeColor();

private:
    void beginShape();
    Canvas& fillWith(cairo_pattern_t* gradient, std::initializer_list<Color> colors);

    Box bounds;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
    bool painted = false;
};

/// Moves, scales and turns the canvas's coordinates, and undoes that and any clip when it ends.
class Placed {
public:
    explicit Placed(Canvas& canvas, Point origin = {}, double scale = 1, double degrees = 0);
    ~Placed() { cairo_restore(context); }
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

private:
    cairo_t* context;
};

}  // namespace ink::sandbox::paint
