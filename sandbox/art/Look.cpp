/*
 * Settles what a character looks like and draws its head, alone or on a bust. The constructor
 * fills in whatever the row's options leave open with seeded dice, and the drawing methods then
 * only read the result, so one Look can serve many drawings. Heads are layered from named motifs
 * that share the same tints. A beast replaces the whole person with a single motif.
 */
#include "sandbox/art/Look.h"

#include <array>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

constexpr std::array ROBES = {"#3f6fa3", "#a8392e", "#3f8a70", "#e6dfcd", "#6c4a94", "#c9882f", "#44505c", "#7a5236"};
constexpr std::array GOWNS = {"#e08fa0", "#6fb8ac", "#efe6d6", "#a077c4", "#c2423a", "#7ba6d6"};
// A repeated entry is a weight: gold comes up for two picks in four.
constexpr std::array TRIMS = {"gold", "paper", "gold", "#d8c9a0"};
constexpr std::array LOCKS = {"#2a2429", "#2a2429", "#3d2a22", "#262c3a"};
constexpr std::array SKINS = {"#f7d9b6", "#f0c9a0", "#e5b98e"};

/// The head and the shoulders, in a square of 100 whose foot the shoulders reach.
void drawBust(Canvas& canvas, const Look& look) {
    constexpr Point HEAD{50, 33};
    constexpr double HEAD_SIZE = 58;
    if (!look.beast.empty()) return look.motifs.draw(canvas, look.beast, {50, 54}, 90, look.tints);
    const bool slung = look.weapon != "none" && look.weapon != "fan";
    if (slung) look.motifs.draw(canvas, "held." + look.weapon, {72, 62}, 76, look.tints, 200);
    look.drawBackHair(canvas, HEAD, HEAD_SIZE);
    look.motifs.draw(canvas, look.female ? "bust.f" : "bust.m", {50, 50}, 100, look.tints);
    look.drawHead(canvas, HEAD, HEAD_SIZE);
}

}  // namespace

Look::Look(const Order& order) : motifs(order.motifs) {
    // Rows with the same `who` share their rolls. The fallbacks below are rolled even where an
    // option overrides them, so setting hair or weapon does not shift later picks; adding or
    // reordering rolls changes existing characters.
    Dice dice(order.option("who", order.row.path));
    female = order.option("sex", dice.chance(0.3) ? "f" : "m") == "f";
    const bool old = dice.chance(0.2) && !female && !order.has("sex");
    hair = order.option("hair",
                        female ? dice.pick(std::array{"buns", "long", "coil"})
                               : dice.pick(std::array{"topknot", "tail", "band", "cap", "straw", "topknot", "bald"}));
    const char* whiskers = dice.pick(std::array{"none", "none", "none", "goatee", "full"});
    // A given beard wins, then old age. A row that states its sex gets no rolled whiskers, and
    // neither does a woman.
    beard = order.option("beard", old ? "long" : order.has("sex") || female ? "none" : whiskers);
    weapon = order.option("weapon", female ? dice.pick(std::array{"sword", "fan"})
                                           : dice.pick(std::array{"sword", "sabre", "spear", "staff", "sword"}));
    tints["robe"] = order.color("robe", Color::parse(female ? dice.pick(GOWNS) : dice.pick(ROBES)));
    tints["trim"] = order.color("trim", Color::parse(dice.pick(TRIMS)));
    tints["hair"] = order.color("locks", Color::parse(dice.pick(LOCKS)).lighter(old ? 0.8 : 0));
    tints["skin"] = Color::parse(female ? "#fbe3c8" : dice.pick(SKINS));
    beast = order.oneOf("beast", dice);
    // Left unset without the option, so that a motif's own default for "tint" can apply.
    if (order.has("tint")) tints["tint"] = Color::parse(order.oneOf("tint", dice));
}

void Look::drawBackHair(Canvas& canvas, Point centre, double size) const {
    const std::string back = "hair." + hair + ".back";
    // Back hair is optional, unlike the parts in drawHead, where a missing motif throws.
    if (motifs.has(back)) motifs.draw(canvas, back, centre, size, tints);
}

void Look::drawHead(Canvas& canvas, Point centre, double size, bool eyesShut) const {
    const std::string eyes = eyesShut ? "eyes.shut" : female ? "eyes.f" : "eyes.m";
    for (const std::string& part : {std::string("face"), eyes, "beard." + beard, "hair." + hair}) {
        if (part != "beard.none") motifs.draw(canvas, part, centre, size, tints);
    }
}

void drawHead(Canvas& canvas, const Order& order) {
    const Look look(order);
    const Box box = canvas.box().inset(0.5);
    const Color ground = PAPER.mix(look.tints.at("robe"), 0.3);
    const Placed clipped(canvas);
    canvas.rect(box, order.has("round") ? box.side() : 2.5);
    canvas.radiate(box.centre(), box.side() * 0.75, {ground.lighter(0.3), ground.darker(0.4)}).clip();
    if (!look.beast.empty()) return look.motifs.draw(canvas, look.beast, box.centre(), box.side() * 0.95, look.tints);

    const double scale = box.side() / 62;
    // The shorter side shows 62 of the bust's 100 units: with a side of 62 the scale is 1, and 19
    // to 81 across and 3 to 65 down are visible, which puts the head's centre at 30, near the
    // middle.
    const Placed closeUp(canvas, {box.centre().x - 50 * scale, box.y - 3 * scale}, scale);
    drawBust(canvas, look);
}

void drawPortrait(Canvas& canvas, const Order& order) {
    const Box box = canvas.box();
    // In a narrow box the square may overhang the sides: 100 by 150 gives a side of 120, 10 over
    // at the left and right, with its foot on the bottom edge.
    const double side = std::min(box.h, box.w * 1.2);
    const Placed placed(canvas, {(box.w - side) / 2, box.h - side}, side / 100);
    drawBust(canvas, Look(order));
}

}  // namespace ink::sandbox::paint
