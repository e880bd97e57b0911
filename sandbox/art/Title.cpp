// The game's name: gold lettering on one sweep of a dry brush, over a sword, signed with a seal.
#include <cmath>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

/// Each bristle leaves its own line; those at the brush's edges touch down later and run dry sooner.
void sweep(Canvas& canvas, Box box, Dice& dice) {
    constexpr int BRISTLES = 420;
    for (int bristle = 0; bristle < BRISTLES; ++bristle) {
        const double offset = dice.between(-1, 1);
        // The power keeps most bristles near full strength: an offset of 0.5 gives an edge of only
        // 0.18, an offset of 1 gives 1.
        const double edge = std::pow(std::abs(offset), 2.5);
        const double down = 0.5 + offset * 0.3;
        const Point from = box.at(0.03 + edge * 0.12 + dice.between(0, 0.04), down + 0.1);
        const Point to = box.at(0.99 - edge * 0.1 - dice.between(0, 0.24), 0.42 + offset * 0.27);
        canvas.move(from).curve(box.at(0.42, down - 0.06 + offset * 0.1), to);
        // The edge is at most 1, so the upper width stays at 0.7 or more, above the lower bound of
        // 0.3. Dividing by 130 scales the width with the box.
        canvas.stroke(INK.alpha(0.6 - edge * 0.4), dice.between(0.3, 1.7 - edge) * box.h / 130);
    }
    for (int drop = 0; drop < 16; ++drop) {
        const Point at = box.at(dice.between(0.02, 0.2), dice.between(0.16, 0.96));
        canvas.circle(at, dice.between(0.4, 2)).fill(INK.alpha(0.75));
    }
}

void sword(Canvas& canvas, Point centre, double length) {
    // The sword is drawn about 200 units long around its centre, and the scale brings it to the
    // wanted length.
    const Placed placed(canvas, centre, length / 200, -3);
    const Color steel = Color::parse("steel");
    canvas.move({-98, 0}).curve({-108, 2}, {-106, 12}).stroke(CINNABAR, 0.9);
    canvas.polygon({{-106, 10}, {-110, 22}, {-103, 22}}).fill(CINNABAR);
    canvas.polygon({{-68, -2.8}, {88, -2.2}, {100, 0}, {88, 2.2}, {-68, 2.8}});
    canvas.shade({WHITE, steel, steel.darker(0.45)}).stroke(INK, 0.5);
    canvas.rect({-96, -2.2, 26, 4.4}, 1).shade({CINNABAR.lighter(0.2), CINNABAR.darker(0.4)}).stroke(INK, 0.5);
    // The guard is painted after blade and grip because it hides their joint: the grip ends at -70
    // and the blade starts at -68. The pommel shares its path, so one shade covers both.
    canvas.polygon({{-72, 0}, {-68, -7.5}, {-64, -5}, {-65, 0}, {-64, 5}, {-68, 7.5}}).circle({-97, 0}, 3.2);
    canvas.shade({GOLD.lighter(0.4), GOLD.darker(0.2)}).stroke(INK, 0.5);
}

void seal(Canvas& canvas, Point centre, double side) {
    const Placed placed(canvas, centre, side / 20, 4);
    const Box face{-10, -10, 20, 20};
    canvas.rect(face, 2.5).fill(CINNABAR).grain(0.2);
    canvas.rect(face.inset(1.6), 1.5).stroke(PAPER, 0.7);
    canvas.text("侠", face.inset(2), 14).fill(PAPER);
}

}  // namespace

void drawTitle(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    Dice dice = order.dice();
    // The layers go from back to front, so this order decides what covers what.
    sweep(canvas, box, dice);
    sword(canvas, box.at(0.49, 0.76), box.w * 0.7);
    order.drawCaption(canvas, {box.w * 0.14, box.h * 0.11, box.w * 0.64, box.h * 0.62}, GOLD.lighter(0.2));
    // The seal stands to the right of the lettering. In a box of 300 by 100 the caption's area
    // ends at 234, and the seal, before its slight turn, starts at 240.5.
    seal(canvas, box.at(0.83, 0.52), box.h * 0.17);
}

}  // namespace ink::sandbox::paint
