// Jointed figures. A figure faces left, stands on its origin and is 100 tall.
#include <algorithm>
#include <cmath>

#include "sandbox/art/Look.h"
#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

/// Limb angles are degrees forwards from hanging straight down; the weapon's is forwards from upright.
struct Pose {
    // A positive advance goes left, the way the figure faces, and lift raises a person's trunk
    // while the feet stay put. Lean tips the trunk forwards, but topple turns the whole figure
    // over backwards: 88 lies almost flat.
    double advance = 0, lift = 0, lean = 0, topple = 0;
    double weaponArm = 25, freeArm = -12, weapon = 35;
    double frontLeg = 10, backLeg = -10;
    /// The swing of hem and sash, from -1 to 1.
    double flutter = 0;
    /// How strongly the weapon's trail shows.
    double trail = 0;
    bool hurt = false, seated = false;
};

using Poses = std::vector<Pose>;

// Samples one sine wave at even steps and leaves out its end, which would repeat the start, so the
// frames loop: a count of 4 gives the waves 0, 1, 0 and -1.
Poses cycle(int count, Pose (*poseAt)(double wave)) {
    Poses poses;
    for (int i = 0; i < count; ++i) poses.push_back(poseAt(std::sin(TURN * i / count)));
    return poses;
}

Pose breathing(double wave) {
    return {.lift = wave * 1.1 - 1,
            .weaponArm = 25 + wave * 4,
            .freeArm = -12 - wave * 4,
            .weapon = 35 + wave * 3,
            .flutter = wave * 0.5};
}

Pose walking(double wave) {
    // The absolute value makes the trunk dip twice in a cycle, whenever the legs are furthest
    // apart: lift is 1.5 at wave 0 and -1.5 at a full wave.
    return {.lift = 1.5 - std::abs(wave) * 3,
            .lean = 7,
            .weaponArm = 20 + wave * 25,
            .freeArm = -wave * 40,
            .weapon = 50,
            .frontLeg = wave * 38,
            .backLeg = -wave * 38,
            .flutter = 0.6 + wave * 0.4};
}

Pose dashing(double wave) {
    return {.lift = 3 + wave,
            .lean = 22,
            .weaponArm = 60,
            .freeArm = -65,
            .weapon = 70,
            .frontLeg = 45 + wave * 10,
            .backLeg = -50,
            .flutter = 1};
}

Pose meditating(double wave) {
    return {.lift = wave - 20, .weaponArm = 25, .freeArm = -25, .flutter = wave * 0.3, .seated = true};
}

Pose swing(double advance, double lean, double arm, double weapon, double trail) {
    const double stride = 14 + std::abs(advance) * 1.6;
    return {.advance = advance,
            .lift = -stride / 10,
            .lean = lean,
            .weaponArm = arm,
            .freeArm = -20 - advance * 2,
            .weapon = weapon,
            .frontLeg = stride,
            .backLeg = -stride,
            .flutter = advance / 18,
            .trail = trail};
}

Pose reeling(double lean, double topple) {
    // The body turns about its feet and falls to the right, so the advance grows with topple to
    // keep it near the middle: 88 shifts it 29 to the left.
    return {.advance = lean / 4 + topple / 3,
            .lift = topple / 10,
            .lean = lean,
            .topple = topple,
            .weaponArm = 70 - topple / 2,
            .freeArm = -50 + topple / 3,
            .weapon = 20 + topple * 1.6,
            .frontLeg = 25,
            .flutter = -1,
            .hurt = true};
}

// The table is built on the first call and kept, so the returned reference stays valid. An unknown
// action throws. The first pose of "lie" is the last of "fall", so the one can follow the other
// without a jump.
const Poses& posesOf(const Order& order) {
    static const std::map<std::string, Poses> ACTIONS = {
        {"idle", cycle(6, breathing)},
        {"walk", cycle(10, walking)},
        {"dash", cycle(3, dashing)},
        {"sit", cycle(4, meditating)},
        {"strike",
         {swing(-2, -4, 80, 0, 0), swing(-5, -10, 135, -35, 0), swing(-6, -12, 155, -50, 0), swing(6, 6, 125, 30, 0.6),
          swing(16, 18, 80, 95, 1), swing(18, 20, 50, 125, 0.6), swing(12, 12, 42, 105, 0), swing(4, 4, 30, 60, 0)}},
        {"hurt", {reeling(-22, 0), reeling(-10, 0)}},
        {"fall", {reeling(-20, 8), reeling(-16, 38), reeling(-8, 72), reeling(0, 88)}},
        {"lie", {reeling(0, 88), reeling(2, 88)}}};
    return order.choose("action", "idle", ACTIONS);
}

Point reach(Point from, double degrees, double length) {
    return {from.x - std::sin(degrees * DEGREE) * length, from.y + std::cos(degrees * DEGREE) * length};
}

void inked(Canvas& canvas, Color color) {
    canvas.stroke(INK, 2).shade({color.lighter(0.18), color, color.darker(0.25)});
}

void drawLeg(Canvas& canvas, Point hip, double degrees, Color cloth) {
    // The knee is bent even at 0 degrees, with the thigh 6 forwards and the shin 10 back. From a
    // hip at -32 the ankle then comes to about -2.3, and the sole, 3 lower, meets the ground.
    const Point knee = reach(hip, degrees + 6, 16), ankle = reach(knee, degrees - 10, 14);
    canvas.move(hip).line(knee).line(ankle).stroke(INK, 9.5).stroke(cloth, 7.5);
    // Only a trailing leg tips its boot, heel up: -38 degrees turn it by -26.6, while a leg in
    // front keeps its sole level.
    const Placed foot(canvas, ankle, 1, std::min(0.0, degrees) * 0.7);
    canvas.move({-4, -7}).line({4, -7}).line({4, 3}).line({-9, 3}).curve({-10, -1}, {-4, -2}).close();
    inked(canvas, LACQUER.lighter(0.08));
}

void drawArm(Canvas& canvas, const Look& look, Point shoulder, double degrees, double shadow) {
    const Placed arm(canvas, shoulder, 1, degrees);
    // The hand lies 23 from the shoulder, the length with which drawPerson finds the weapon's
    // grip, so both must change together. The sleeve is drawn after it and covers the wrist.
    canvas.circle({0, 23}, 3.4);
    inked(canvas, look.tints.at("skin"));
    canvas.move({-4, 0}).curve({0, -6}, {4.5, 0}).curve({6, 10}, {9, 21}).line({-5, 19.5}).close();
    inked(canvas, look.tints.at("robe").darker(shadow));
    canvas.move({-4, 18.5}).line({7.5, 19.8}).stroke(look.tints.at("trim"), 2.2);
}

void drawRobe(Canvas& canvas, const Look& look, const Pose& pose) {
    const Color robe = look.tints.at("robe"), trim = look.tints.at("trim");
    const double hem = pose.seated ? 17 : look.female ? 30 : 22, sway = pose.flutter * 4;
    const double spread = pose.seated ? 24 : 13 + std::abs(pose.frontLeg) * 0.13;
    canvas.move({-8, -2})
        .curve({-spread, hem / 2}, {-spread + sway / 2, hem})
        .curve({0, hem + 4}, {spread + sway, hem - sway / 2});
    canvas.curve({spread - 2, hem / 2}, {8, -2}).close();
    inked(canvas, robe);
    canvas.move({-spread + sway / 2 + 1, hem - 1}).curve({0, hem + 3}, {spread + sway - 1, hem - sway / 2 - 1});
    canvas.move({-3, 0}).line({-5 + sway / 2, hem}).stroke(trim, 1.8);

    canvas.move({-8.5, 0}).line({-11, -21}).curve({0, -28}, {11, -21}).line({8.5, 0}).close();
    inked(canvas, robe);
    canvas.move({-6, -23}).line({-2, -15}).move({5, -23}).line({-6, -7}).stroke(INK.alpha(0.5), 3.6).stroke(trim, 2.5);
    // A strongly red robe takes the other sash, which would otherwise blend in: "#a8392e" has red
    // 0.66 and green 0.22 and gets LACQUER, "#c9882f" with green 0.53 keeps CINNABAR.
    const Color sash = robe.r > 0.6 && robe.g < 0.4 ? LACQUER : CINNABAR;
    canvas.move({7, -1}).curve({13 + sway, 2}, {15 + sway * 2, 14 - sway * 2}).stroke(INK, 4).stroke(sash, 2.4);
    canvas.rect({-9, -4, 18, 5}, 1.5);
    inked(canvas, sash);
}

void drawTrail(Canvas& canvas, double strength) {
    if (strength <= 0) return;
    canvas.move({0, -78}).curve({-85, -62}, {-52, 16}).curve({-62, -48}, {0, -78});
    canvas.shade({WHITE.alpha(0), WHITE.alpha(0.9 * strength), Color::parse("cyan").alpha(0.6 * strength)});
}

// Paints from back to front, so the order of the calls decides what covers what: the robe hides
// the weapon arm's shoulder, and the free arm lies over the robe. The legs come before the trunk's
// placement, since lean and lift must not move the feet.
void drawPerson(Canvas& canvas, const Look& look, const Pose& pose) {
    constexpr Point HEAD{-1, -41}, WEAPON_SHOULDER{-8, -19}, FREE_SHOULDER{9, -19};
    constexpr double HEAD_SIZE = 56, HIP_HEIGHT = 36;
    const Color trousers = look.tints.at("robe").mix(PAPER, 0.5).darker(0.3);
    if (!pose.seated) {
        drawLeg(canvas, {4, -32}, pose.backLeg, trousers.darker(0.2));
        drawLeg(canvas, {-4, -32}, pose.frontLeg, trousers);
    }
    const Placed trunk(canvas, {0, -HIP_HEIGHT - pose.lift}, 1, -pose.lean);
    look.drawBackHair(canvas, {HEAD.x + pose.flutter, HEAD.y}, HEAD_SIZE);
    drawTrail(canvas, pose.trail);
    if (look.weapon != "none" && !pose.seated) {
        // The grip follows the arm, but the weapon's angle does not add to the arm's; both still
        // tilt with the trunk.
        const Placed hand(canvas, reach(WEAPON_SHOULDER, pose.weaponArm, 23), 1, -pose.weapon);
        look.motifs.draw(canvas, "held." + look.weapon, {0, -17}, 60, look.tints);
    }
    drawArm(canvas, look, WEAPON_SHOULDER, pose.weaponArm, 0.15);
    drawRobe(canvas, look, pose);
    drawArm(canvas, look, FREE_SHOULDER, pose.freeArm, 0);
    look.drawHead(canvas, HEAD, HEAD_SIZE, pose.hurt || pose.seated);
}

/// Animals and things have no joints: they hop, rock and lunge as a whole.
void drawBeast(Canvas& canvas, const Look& look, const Pose& pose) {
    // Subtracting 10, the default front leg, leaves a beast upright when idle. At the height of a
    // strike, with the leg at 42.8 and a lean of 20, it rocks by about -6.7 degrees, which is
    // forwards.
    const double rock = (pose.frontLeg - 10) * 0.1 - pose.lean * 0.5;
    look.motifs.draw(canvas, look.beast, {0, -38 - pose.lift * 1.5}, 86, look.tints, rock);
    const Placed claws(canvas, {0, -20}, 0.8);
    drawTrail(canvas, pose.trail);
}

void drawPosed(Canvas& canvas, const Order& order, const Look& look, const Pose& pose) {
    const Box box = canvas.box();
    const double feet = order.number("feet", box.h * 0.04);
    // The width limits the height too, to leave room for limbs and weapon: a box 100 wide and 200
    // high gives 125, not 172. One unit is then a hundredth of that height, with the origin at the
    // feet.
    const double tall = order.number("tall", std::min(box.h * 0.86, box.w * 1.25));
    const Placed standing(canvas, {box.w / 2, box.h - feet}, tall / 100);
    // The shadow is drawn before the figure's own placement, so it stays flat on the ground. It
    // moves and widens under a falling body instead of turning with it.
    canvas.ellipse({-pose.advance + pose.topple / 2, 0}, 21 + pose.topple / 4, 4).fill(INK.alpha(0.28));
    const Placed posed(canvas, {-pose.advance, -pose.topple / 10}, 1, pose.topple);
    (look.beast.empty() ? drawPerson : drawBeast)(canvas, look, pose);
    // The flash fades as the figure straightens, from 0.31 at a lean of -22 to 0.14 at -10. It
    // needs a lean that is not positive, and toppling poses go without it.
    if (pose.hurt && pose.topple == 0) canvas.wash(Color::parse("flame").alpha(-pose.lean / 70));
}

}  // namespace

void drawBody(Canvas& canvas, const Order& order) {
    drawPosed(canvas, order, Look(order), posesOf(order).front());
}

Frames animateFigure(const Order& order) {
    const Look look(order);
    Frames frames;
    for (const Pose& pose : posesOf(order)) {
        // One Look serves all frames. The reference from emplace_back is used up before the next
        // frame is added, which may move the earlier ones.
        drawPosed(frames.emplace_back(order.row.width, order.row.height), order, look, pose);
    }
    return frames;
}

}  // namespace ink::sandbox::paint
