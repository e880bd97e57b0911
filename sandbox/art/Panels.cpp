// Panels, slots, bars and lines. Ornament stays in the corners and along the edges, so all of them stretch.
#include <algorithm>
#include <cmath>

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

/// Water seen from above the bank: lighter and hazier far off, deeper near, in bands that widen towards the viewer.
/// Everything repeats across the width, so copies laid side by side meet without a seam.
void waterBands(Canvas& canvas, Box box, Color color, Dice& dice) {
    constexpr int BANDS = 9;
    for (int band = 0; band < BANDS; ++band) {
        const double down = std::pow((band + 0.5) / BANDS, 1.35), y = box.y + box.h * down;
        const double swell = 0.6 + 2.4 * down, waves = 3 + std::round(dice.between(0, 3));
        const double phase = dice.between(0, TURN);
        canvas.move({box.x, y + swell * std::sin(phase)});
        for (double x = 0; x <= box.w + 0.1; x += box.w / 96) {
            canvas.line({box.x + x, y + swell * std::sin(phase + waves * TURN * x / box.w)});
        }
        canvas.line({box.x + box.w, box.y + box.h}).line({box.x, box.y + box.h}).close();
        canvas.fill((band % 2 ? color.darker(0.5) : color.lighter(0.5)).alpha(0.07 + 0.05 * down));
    }
}

/// Short light strokes of the current, larger towards the viewer, each drawn again a width away for the seam.
void waterRipples(Canvas& canvas, Box box, Color color, Dice& dice, int count) {
    for (int i = 0; i < count; ++i) {
        const double down = std::sqrt(dice.between(0, 1)), y = box.y + box.h * (0.04 + 0.92 * down);
        const double x = box.x + dice.between(0, box.w), length = 3 + 16 * down * dice.between(0.5, 1);
        const double width = 0.35 + 1.1 * down, rise = 0.5 + 1.6 * down;
        const Color light = (dice.chance(0.15) ? WHITE : color.lighter(0.5)).alpha(dice.between(0.25, 0.6));
        for (const double copy : {-box.w, 0.0, box.w}) {
            canvas.move({x + copy, y}).curve({x + copy + length / 2, y - rise}, {x + copy + length, y});
            canvas.stroke(light, width);
        }
    }
}

void waterPanel(Canvas& canvas, Box box, Color color) {
    Dice dice("water");
    canvas.rect(box).shade({color.lighter(0.45), color.lighter(0.12), color, color.darker(0.3)});
    waterBands(canvas, box, color, dice);
    waterRipples(canvas, box, color, dice, static_cast<int>(box.w * box.h / 480));
}

/// Only the current's strokes and a few flecks of foam, over water drawn beneath.
void ripplesPanel(Canvas& canvas, Box box, Color color) {
    Dice dice("ripples");
    waterRipples(canvas, box, color, dice, static_cast<int>(box.w * box.h / 120));
}

/// A deck seen from the side and above: its top leans back to the right by `lean` of the width, and `face` is
/// the height of its front.
struct Deck {
    Box box;
    double shift = 0, face = 0;

    double near() const { return box.h - face; }
    double length() const { return box.w - shift; }
    /// Draws from here on with the top's own square coordinates: x along the near edge, y from the far edge.
    void onTop(Canvas& canvas) const {
        cairo_matrix_t shear;
        cairo_matrix_init(&shear, 1, 0, -shift / near(), 1, box.x + shift, box.y);
        cairo_transform(canvas.cairo(), &shear);
    }
};

/// Logs lashed side by side, their round ends to the front, bound by two ropes across.
void raftPanel(Canvas& canvas, Box box, Color color, double lean) {
    Dice dice("raft");
    const Deck deck{box.inset(0.5), box.w * lean, std::min(box.h * 0.2, 18.0)};
    const double near = deck.near(), length = deck.length();
    const int logs = std::max(3, static_cast<int>(std::round(length / std::max(8.0, deck.face * 1.15))));
    const double girth = length / logs;
    const Color bark = color.darker(0.25), rope = Color::rgb(0xc9a86a);
    {
        const Placed placed(canvas);
        deck.onTop(canvas);
        for (int log = 0; log < logs; ++log) {
            const double x = log * girth, tone = dice.between(-0.12, 0.12);
            const Color wood = tone < 0 ? color.darker(-tone) : color.lighter(tone);
            canvas.rect({x + 0.3, 0, girth - 0.6, near}, girth * 0.35);
            canvas.blend({x, 0}, {x + girth, 0}, {bark.darker(0.3), wood.lighter(0.18), wood, bark.darker(0.45)});
            canvas.grain(0.05).stroke(INK.alpha(0.8), 0.6);
            // Knots and cracks of the bark.
            for (int mark = 0; mark < 3; ++mark) {
                const double at = dice.between(0.1, 0.9) * near, side = x + girth * dice.between(0.3, 0.7);
                canvas.move({side, at}).line({side + dice.between(-0.6, 0.6), at + dice.between(3, 9)});
                canvas.stroke(bark.darker(0.4).alpha(0.6), 0.5);
            }
        }
        for (const double at : {0.2, 0.78}) {
            const double y = near * at;
            canvas.rect({0, y - 1.4, length, 2.8})
                .shade({rope.lighter(0.2), rope.darker(0.35)})
                .stroke(INK.alpha(0.7), 0.5);
            for (double x = 1.5; x < length; x += 2.2) {
                canvas.move({x, y - 1.3}).line({x + 1.4, y + 1.3}).stroke(rope.darker(0.5).alpha(0.6), 0.4);
            }
        }
    }
    // The right side of the last log, then the ends of the logs along the front, with their rings.
    canvas
        .polygon({{deck.box.x + length, deck.box.y + near},
                  {deck.box.x + deck.box.w, deck.box.y},
                  {deck.box.x + deck.box.w, deck.box.y + deck.face},
                  {deck.box.x + length, deck.box.y + deck.box.h}})
        .shade({bark, bark.darker(0.5)})
        .stroke(INK, 0.7);
    for (int log = 0; log < logs; ++log) {
        const Point end{deck.box.x + (log + 0.5) * girth, deck.box.y + near + deck.face / 2};
        const double rx = girth / 2 - 0.3, ry = deck.face / 2 - 0.3;
        canvas.ellipse(end, rx, ry).radiate(end, rx, {color.lighter(0.45), color.lighter(0.15), color.darker(0.2)});
        canvas.stroke(INK, 0.8);
        for (const double ring : {0.35, 0.65}) canvas.ellipse(end, rx * ring, ry * ring).stroke(bark.alpha(0.55), 0.4);
    }
    // The water laps at the foot of the front.
    canvas.rect({deck.box.x, deck.box.y + deck.box.h - deck.face * 0.3, length, deck.face * 0.3})
        .shade({INK.alpha(0), INK.alpha(0.35)});
}

/// A boarded walk on a beam over piles, which the upper part of the picture shows between: whoever walks it
/// stands in the upper half.
void planksPanel(Canvas& canvas, Box box, Color color, double lean) {
    Dice dice("planks");
    const Box whole = box.inset(0.5);
    const double piles = whole.h * 0.3;
    const Deck deck{{whole.x, whole.y, whole.w, whole.h - piles}, whole.w * lean, whole.h * 0.25};
    const double near = deck.near(), length = deck.length(), foot = deck.box.y + deck.box.h;
    const Color post = color.darker(0.35);
    // The piles under the beam, each with a brace out to the next.
    for (double x = whole.x + 8; x < whole.x + length - 4; x += 34) {
        canvas.rect({x - 2, foot - 1, 4, piles + 1}).shade({post, post.darker(0.4)}).stroke(INK, 0.6);
        if (x + 34 < whole.x + length - 4) {
            canvas.move({x + 2, foot + piles * 0.2}).line({x + 15, foot + piles * 0.85});
            canvas.stroke(INK, 1.8).stroke(post, 1);
        }
    }
    {
        const Placed placed(canvas);
        deck.onTop(canvas);
        for (double x = 0; x < length;) {
            const double board = std::min(length - x, dice.between(7, 11)), tone = dice.between(-0.07, 0.07);
            const Color wood = tone < 0 ? color.darker(-tone) : color.lighter(tone);
            canvas.rect({x + 0.2, 0, board - 0.4, near});
            canvas.shade({wood.darker(0.3), wood.lighter(0.1)}).grain(0.06).stroke(INK.alpha(0.45), 0.4);
            x += board;
        }
    }
    const Box beam{deck.box.x, deck.box.y + near, length, deck.face};
    canvas.rect(beam).shade({color.darker(0.1), color.darker(0.55)}).grain(0.05).stroke(INK, 0.8);
    for (double x = beam.x + 8; x < beam.x + beam.w - 4; x += 34)
        canvas.circle({x, beam.y + beam.h / 2}, 0.9).fill(INK);
}

Canvas& outline(Canvas& canvas, const Order& order, double inset) {
    const Box box = canvas.box().inset(inset);
    return order.has("round") ? canvas.circle(box.centre(), box.side() / 2) : canvas.rect(box, 3);
}

}  // namespace

void drawRaft(Canvas& canvas, Box box, Color color, double lean) {
    raftPanel(canvas, box, color, lean);
}

void drawPanel(Canvas& canvas, const Order& order) {
    static const std::map<std::string, void (*)(Canvas&, Box, Color)> STYLES = {
        {"window", windowPanel},  {"box", boxPanel},     {"inset", insetPanel},     {"row", rowPanel},
        {"paper", paperPanel},    {"plate", platePanel}, {"strip", stripPanel},     {"brush", brushPanel},
        {"bubble", bubblePanel},  {"flat", flatPanel},   {"pointer", pointerPanel}, {"water", waterPanel},
        {"ripples", ripplesPanel}};
    const Box box = canvas.box();
    const Color color = order.color("color", LACQUER);
    const std::string style = order.option("style", "window");
    if (style == "raft" || style == "planks") {
        (style == "raft" ? raftPanel : planksPanel)(canvas, box, color, order.number("lean", 0));
    } else {
        order.choose("style", "window", STYLES)(canvas, box, color);
    }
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
