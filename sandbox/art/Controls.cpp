// Buttons, tabs, icons and captions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

enum class State { Normal, Pressed, Disabled };

/// The row's `state`, or else the one that the path's ending gives: "_2" is pressed and "_3" disabled.
State stateOf(const Order& order, bool byPath) {
    static const std::map<std::string, State> STATES = {
        {"normal", State::Normal}, {"pressed", State::Pressed}, {"disabled", State::Disabled}};
    std::string_view implied = "normal";
    if (byPath && order.row.path.ends_with("_2.png")) implied = "pressed";
    if (byPath && order.row.path.ends_with("_3.png")) implied = "disabled";
    return order.choose("state", implied, STATES);
}

void showState(Canvas& canvas, State state) {
    if (state == State::Pressed) canvas.wash(Color::rgb(0xffb030).alpha(0.25));
    if (state != State::Disabled) return;
    canvas.removeColor();
    canvas.wash(INK.alpha(0.15));
}

void drawDisc(Canvas& canvas, Point centre, double radius, Color color) {
    const double rim = std::clamp(radius * 0.11, 1.0, 2.4);
    canvas.circle(centre, radius - 0.6).stroke(INK, 1.2).shade({GOLD.lighter(0.5), GOLD, GOLD.darker(0.45)});
    canvas.circle(centre, radius - 0.6 - rim);
    canvas.radiate({centre.x, centre.y - radius * 0.35}, radius * 1.3, {color.lighter(0.16), color.darker(0.55)});
    canvas.stroke(INK.alpha(0.8), 0.6);
}

void drawPlaque(Canvas& canvas, Box box, Color color) {
    const double radius = std::min(4.0, box.side() / 4);
    canvas.rect(box.inset(0.6), radius).stroke(INK, 1.2).shade({GOLD.lighter(0.45), GOLD, GOLD.darker(0.45)});
    canvas.rect(box.inset(1.9), radius - 1).shade({color.lighter(0.1), color.darker(0.15), color.darker(0.45)});
    canvas.grain(0.04).stroke(INK.alpha(0.7), 0.6);
    canvas.rect({box.x + 3, box.y + 2.8, box.w - 6, box.h * 0.35}, 2).shade({WHITE.alpha(0.18), WHITE.alpha(0)});
}

/// Where the letters of a picture have ink, in design units, and how many of their inked pixels lie off the disc that
/// fills the picture.
struct Ink {
    Box box;
    int offDisc = 0;
};

std::optional<Ink> inkOf(Canvas& letters) {
    cairo_surface_t* surface = letters.surface();
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const Point centre = letters.box().centre();
    const double radius = letters.box().side() / 2 - 0.6;
    int left = width, right = -1, top = height, bottom = -1, offDisc = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) < 96) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            const double across = (x + 0.5) / PIXELS_PER_UNIT - centre.x, down = (y + 0.5) / PIXELS_PER_UNIT - centre.y;
            if (std::hypot(across, down) > radius) ++offDisc;
        }
    }
    if (right < 0) return std::nullopt;
    const double unit = 1 / PIXELS_PER_UNIT;
    return Ink{{left * unit, top * unit, (right + 1 - left) * unit, (bottom + 1 - top) * unit}, offDisc};
}

/// A caption that a disc's foot is too narrow for keeps its size and stands on a ribbon across the disc, as wide as
/// its letters need and no wider than the picture: squeezed to the disc's chord, the longer captions of the Vietnamese
/// edition would come out too small to read or break onto a second line below the disc.
void drawCaptionOnDisc(Canvas& canvas, const Order& order, Box captionBox, Color pen, Color color) {
    const Box box = canvas.box();
    Canvas letters(box.w, box.h);
    order.drawCaption(letters, captionBox, pen);
    const std::optional<Ink> ink = inkOf(letters);
    if (!ink) return;
    // A few pixels of the letters' ink edge on the rim read well enough.
    if (ink->offDisc > 12) {
        const Box& inked = ink->box;
        const double pad = 1.6;
        const double left = std::max(0.0, inked.x - pad), right = std::min(box.w, inked.x + inked.w + pad);
        const double top = std::max(0.0, inked.y - pad), bottom = std::min(box.h, inked.y + inked.h + pad);
        const Box ribbon{left, top, right - left, bottom - top};
        canvas.rect(ribbon.inset(0.4), 2.5).stroke(INK, 1.2).shade({GOLD.lighter(0.4), GOLD, GOLD.darker(0.45)});
        canvas.rect(ribbon.inset(1.4), 1.8).shade({color.lighter(0.08), color.darker(0.3), color.darker(0.55)});
        canvas.stroke(INK.alpha(0.6), 0.5);
    }
    cairo_t* context = canvas.cairo();
    cairo_save(context);
    cairo_scale(context, 1 / PIXELS_PER_UNIT, 1 / PIXELS_PER_UNIT);
    cairo_set_source_surface(context, letters.surface(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

/// A motif, a caption, or a motif with the caption along its foot. On a disc of `discColor`, the caption keeps to it.
void drawFace(Canvas& canvas, const Order& order, double motifShare, Box captionBox,
              std::optional<Color> discColor = std::nullopt) {
    const Box box = canvas.box();
    const Color pen = GOLD.lighter(0.5);
    order.drawMotif(canvas, box.centre(), box.side() * motifShare);
    if (!order.has("motif")) return order.drawCaption(canvas, captionBox, pen);
    const double height = std::clamp(box.h * 0.34, std::min(box.h, 11.0), 18.0);
    // A margin at either end keeps the captions of buttons in a row apart.
    const double margin = box.w * 0.05;
    const Box foot{margin, box.h - height, box.w - 2 * margin, height};
    if (discColor) return drawCaptionOnDisc(canvas, order, foot, pen, *discColor);
    order.drawCaption(canvas, foot, pen);
}

}  // namespace

void drawButton(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    const Color color = order.color("color", CINNABAR.darker(0.08));
    const bool round = order.has("round");
    if (round) {
        drawDisc(canvas, box.centre(), box.side() / 2, color);
    } else {
        drawPlaque(canvas, box, color);
    }
    drawFace(canvas, order, 0.68, box.inset(box.side() * 0.14), round ? std::optional(color) : std::nullopt);
    showState(canvas, stateOf(order, true));
}

void drawTab(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    const bool chosen = stateOf(order, true) != State::Normal;
    const Color color = chosen ? order.color("color", CINNABAR) : LACQUER.lighter(0.12);
    const double top = chosen ? 1 : 2.5;
    canvas.move({1, box.h}).line({2.5, top + 5}).curve({3, top}, {8, top}).line({box.w - 8, top});
    canvas.curve({box.w - 3, top}, {box.w - 2.5, top + 5}).line({box.w - 1, box.h});
    canvas.shade({color.lighter(0.06), color.darker(0.45)}).stroke(INK, 2).stroke(GOLD.darker(chosen ? 0 : 0.4), 0.9);
    drawFace(canvas, order, 0.7, {5, 3, box.w - 10, box.h - 4});
}

void drawIcon(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    const Color color = order.color("color", Color::parse("slate"));
    const std::string base = order.option("base");
    if (base == "disc") {
        drawDisc(canvas, box.centre(), box.side() / 2, color);
    } else if (base == "tile") {
        drawPlaque(canvas, box, color);
    } else if (base == "seal") {
        canvas.rect(box.inset(0.5), 2).fill(order.color("color", CINNABAR)).grain(0.2).stroke(INK.alpha(0.7), 0.6);
        canvas.rect(box.inset(1.6), 1).stroke(PAPER.alpha(0.7), 0.5);
    } else if (base == "glow") {
        canvas.glow(box.centre(), box.side() / 2, order.color("color", GOLD));
    } else if (!base.empty()) {
        throw std::runtime_error("unknown base " + base);
    }
    drawFace(canvas, order, base.empty() ? 0.96 : 0.72, box.inset(base.empty() ? 0 : box.side() * 0.08));
    showState(canvas, stateOf(order, false));
}

void drawCaption(Canvas& canvas, const Order& order) {
    order.drawCaption(canvas, canvas.box(), order.color("color", GOLD.lighter(0.25)));
    showState(canvas, stateOf(order, false));
}

}  // namespace ink::sandbox::paint
