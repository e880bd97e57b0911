// Panels, slots, bars and lines. Ornament stays in the corners and along the edges, so all of them stretch.
#include <algorithm>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

/// A key-fret in each corner.
void drawCorners(Canvas& canvas, Box box, double size, Color color) {
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Placed placed(canvas, box.at(corner.x, corner.y), size / 10);
        cairo_scale(canvas.cairo(), 1 - 2 * corner.x, 1 - 2 * corner.y);
        canvas.move({0, 12}).line({0, 0}).line({12, 0});
        canvas.move({0, 8}).line({5.5, 8}).line({5.5, 3}).line({3, 3}).line({3, 5.5}).line({8, 5.5}).line({8, 0});
        canvas.stroke(INK, 2.2).stroke(color, 1);
    }
}

/// Faint hills along the foot of a window.
void drawWatermark(Canvas& canvas, Box box) {
    const Placed placed(canvas);
    canvas.rect(box).clip();
    Dice dice("watermark");
    for (double x = box.x - 20; x < box.x + box.w; x += dice.between(25, 55)) {
        const double foot = box.y + box.h, rise = dice.between(0.1, 0.3) * box.h, width = dice.between(70, 120);
        canvas.move({x - 20, foot}).curve({x + width * 0.15, foot - rise * 0.3}, {x + width * 0.3, foot - rise * 0.8});
        canvas.curve({x + width * 0.42, foot - rise * 1.2}, {x + width * 0.56, foot - rise * 0.7});
        canvas.curve({x + width * 0.7, foot - rise * 0.2}, {x + width, foot})
            .shade({PAPER.alpha(0.05), PAPER.alpha(0)});
    }
}

void windowPanel(Canvas& canvas, Box box, Color color) {
    const Color rim = Color::rgb(0x5d2a1e);
    canvas.rect(box.inset(0.5), 4).shade({rim.lighter(0.08), rim.darker(0.3)}).stroke(INK, 1);
    canvas.rect(box.inset(1.5), 3).stroke(GOLD.darker(0.2), 0.7);
    canvas.rect(box.inset(4.5), 1).shade({color.lighter(0.05), color.darker(0.3)}).grain(0.03);
    canvas.stroke(INK, 1.8).stroke(GOLD.darker(0.3), 0.6);
    if (box.h > 100) drawWatermark(canvas, box.inset(5));
    drawCorners(canvas, box.inset(2), std::min(11.0, box.side() / 5), GOLD);
}

/// Opaque, as every panel is: what lies behind a window must not show through it.
void boxPanel(Canvas& canvas, Box box, Color color) {
    canvas.rect(box.inset(0.75), 2).shade({color.darker(0.15), color.darker(0.45)});
    canvas.stroke(INK, 1.5).stroke(GOLD.darker(0.2), 0.7);
}

void insetPanel(Canvas& canvas, Box box, Color color) {
    canvas.rect(box.inset(0.5), 2.5).fill(color.darker(0.7).alpha(0.62)).stroke(GOLD.alpha(0.35), 0.6);
}

void rowPanel(Canvas& canvas, Box box, Color color) {
    canvas.rect(box.inset(0.5), 2.5).shade({color.lighter(0.13), color.lighter(0.03)}).grain(0.03).stroke(INK, 1);
    canvas.rect(box.inset(1.25), 2).stroke(GOLD.alpha(0.35), 0.5);
}

void paperPanel(Canvas& canvas, Box box, Color) {
    canvas.rect(box.inset(0.5), 2).shade({PAPER, PAPER.mix(GOLD, 0.35)}).grain(0.08).stroke(LACQUER, 1);
    canvas.rect(box.inset(3)).stroke(CINNABAR.alpha(0.5), 0.5);
}

/// A name board with pointed ends.
void platePanel(Canvas& canvas, Box box, Color color) {
    const Box b = box.inset(1);
    const double tip = b.side() * 0.45, right = b.x + b.w, foot = b.y + b.h, middle = b.centre().y;
    canvas.move({b.x, middle}).curve({b.x + tip * 0.5, b.y}, {b.x + tip, b.y}).line({right - tip, b.y});
    canvas.curve({right - tip * 0.5, b.y}, {right, middle}).curve({right - tip * 0.5, foot}, {right - tip, foot});
    canvas.line({b.x + tip, foot}).curve({b.x + tip * 0.5, foot}, {b.x, middle}).close();
    canvas.shade({color.lighter(0.08), color.darker(0.4)}).stroke(INK, 2).stroke(GOLD, 0.8);
}

/// A band that fades at both ends.
void stripPanel(Canvas& canvas, Box box, Color color) {
    const Color body = color.darker(0.35).alpha(0.85), clear = body.alpha(0);
    canvas.rect(box).blend(box.at(0, 0), box.at(1, 0), {clear, body, body, body, body, body, clear});
    canvas.rect({0, 0, box.w, 0.5}).rect({0, box.h - 0.5, box.w, 0.5});
    canvas.blend(box.at(0, 0), box.at(1, 0), {GOLD.alpha(0), GOLD.alpha(0.7), GOLD.alpha(0)});
}

/// One broad stroke of a drying brush.
void brushPanel(Canvas& canvas, Box box, Color color) {
    constexpr int HAIRS = 22;
    Dice dice("brush");
    for (int hair = 0; hair < HAIRS; ++hair) {
        const double down = 0.08 + 0.84 * hair / (HAIRS - 1), taper = (down - 0.5) * (down - 0.5) * 0.45;
        canvas.move(box.at(0.02 + taper + dice.between(0, 0.03), down));
        canvas.curve(box.at(0.5, down - 0.04), box.at(0.98 - taper - dice.between(0, 0.12), down));
        canvas.stroke(color.darker(0.45).alpha(0.62), box.h * 0.1);
    }
}

void bubblePanel(Canvas& canvas, Box box, Color color) {
    const double tail = std::min(6.0, box.h / 5), foot = box.h - tail;
    boxPanel(canvas, {0, 0, box.w, foot}, color);
    canvas.move({box.w / 2 - tail, foot - 1.2}).line({box.w / 2, box.h - 0.5}).line({box.w / 2 + tail, foot - 1.2});
    canvas.fill(color.darker(0.45)).stroke(GOLD.darker(0.2), 0.7);
}

/// A light box whose point goes down, at two thirds of its width; a wide one's goes to the right.
void pointerPanel(Canvas& canvas, Box box, Color) {
    const double tip = 10, left = 1, top = 1, right = box.w - 1, foot = box.h - 1;
    canvas.move({left, top});
    if (box.w > box.h * 3) {
        canvas.line({right - tip, top}).line({right, box.h / 2}).line({right - tip, foot}).line({left, foot});
    } else {
        const double x = box.w * 0.66, base = foot - tip;
        canvas.line({right, top}).line({right, base}).line({x + 7, base}).line({x, foot});
        canvas.line({x - 7, base}).line({left, base});
    }
    canvas.line({left, top}).shade({PAPER, PAPER.mix(GOLD, 0.6)}).stroke(CINNABAR, 1.4);
}

void flatPanel(Canvas& canvas, Box box, Color color) {
    canvas.rect(box).fill(color);
}

Canvas& outline(Canvas& canvas, const Order& order, double inset) {
    const Box box = canvas.box().inset(inset);
    return order.has("round") ? canvas.circle(box.centre(), box.side() / 2) : canvas.rect(box, 3);
}

}  // namespace

void drawPanel(Canvas& canvas, const Order& order) {
    static const std::map<std::string, void (*)(Canvas&, Box, Color)> STYLES = {
        {"window", windowPanel}, {"box", boxPanel},     {"inset", insetPanel},    {"row", rowPanel},
        {"paper", paperPanel},   {"plate", platePanel}, {"strip", stripPanel},    {"brush", brushPanel},
        {"bubble", bubblePanel}, {"flat", flatPanel},   {"pointer", pointerPanel}};
    const Box box = canvas.box();
    order.choose("style", "window", STYLES)(canvas, box, order.color("color", LACQUER));
    order.drawMotif(canvas, box.centre(), box.side() * 0.75);
    order.drawCaption(canvas, {box.w * 0.1, box.h * 0.1, box.w * 0.8, box.h * 0.8}, GOLD.lighter(0.3));
}

void drawSlot(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    const Color color = order.color("color", GOLD.darker(0.35));
    outline(canvas, order, 1.25).radiate(box.centre(), box.side() * 0.7, {color.darker(0.6), color.darker(0.88)});
    canvas.stroke(INK, 2.5).stroke(color, 1.2);
    if (order.has("motif")) {
        // An empty slot shows only a ghost of what belongs in it.
        cairo_push_group(canvas.cairo());
        order.drawMotif(canvas, box.centre(), box.side() * 0.7);
        canvas.wash(color.alpha(0.6));
        cairo_pop_group_to_source(canvas.cairo());
        cairo_paint_with_alpha(canvas.cairo(), 0.5);
    }
    order.drawCaption(canvas, box.inset(box.side() * 0.18), PAPER);
}

void drawFrame(Canvas& canvas, const Order& order) {
    const Color color = order.color("color", Color::parse("yellow"));
    outline(canvas, order, 1.75).stroke(color.alpha(0.3), 3.5).stroke(color, 1.4).stroke(color.lighter(0.6), 0.4);
    if (!order.has("round"))
        drawCorners(canvas, canvas.box().inset(1.5), std::min(6.0, canvas.box().side() / 8), color);
}

void drawBar(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    const double radius = std::min(2.5, box.side() / 2);
    if (!order.has("color")) {
        canvas.rect(box.inset(0.3), radius).fill(INK.alpha(0.9)).stroke(GOLD.darker(0.3), 0.6);
        return;
    }
    const Color color = order.color("color", CINNABAR);
    canvas.rect(box.inset(box.side() > 3 ? 0.6 : 0), radius).shade({color.lighter(0.45), color, color.darker(0.35)});
}

void drawLine(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    const Color color = order.color("color", GOLD.alpha(0.7));
    const double thickness = std::min(1.0, box.side());
    // A bend of two strokes: along the top, then down the right side.
    if (order.option("style", "") == "elbow") {
        const double half = thickness / 2;
        canvas.move({0, half}).line({box.w - half, half}).line({box.w - half, box.h}).stroke(color, thickness);
        return;
    }
    const bool level = box.w >= box.h;
    canvas.rect(level ? Box{0, (box.h - thickness) / 2, box.w, thickness}
                      : Box{(box.w - thickness) / 2, 0, thickness, box.h});
    canvas.blend({}, level ? box.at(1, 0) : box.at(0, 1), {color.alpha(0.1), color, color, color, color.alpha(0.1)});
}

}  // namespace ink::sandbox::paint
