// Frame animations of light and motion. Each style draws the moment `time`, from 0 up to 1.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

/// One frame of an effect. Its dice start afresh, so a spark is the same spark in every frame.
struct Moment {
    Canvas& canvas;
    const Order& order;
    Dice dice;
    Color color;
    double time{};
    // The centre and radius are worked out from the box once, as the moment is made. A style that
    // changes the box later leaves both as they were.
    Box box = canvas.box();
    Point centre = box.centre();
    double radius = box.side() / 2;

    // Goes through a full turn and is back at 0 when time reaches 1, so whatever follows it
    // repeats without a jump.
    double wave() const { return std::sin(time * TURN); }
    /// Rises from near 0 to 1 and falls again over the animation.
    double swell() const { return std::sin((0.08 + time * 0.9) * TURN / 2); }
    Point around(double angle, double distance) const {
        return {centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance};
    }

    // A glow under a white star with four points. Each side bends towards the centre, which is its
    // control point, and so the star gets its hollow flanks.
    void spark(Point at, double size) {
        canvas.glow(at, size, color.alpha(0.8));
        canvas.move({at.x, at.y - size}).curve(at, {at.x + size, at.y}).curve(at, {at.x, at.y + size});
        canvas.curve(at, {at.x - size, at.y}).curve(at, {at.x, at.y - size}).fill(WHITE);
    }
    // Strokes the path that the caller has just laid, from the widest and faintest line to a thin
    // white core. A width of 2 gives lines of 6, 2.8 and 1.
    void shine(double width, double opacity = 1) {
        canvas.stroke(color.alpha(0.25 * opacity), width * 3).stroke(color.alpha(opacity), width * 1.4);
        canvas.stroke(WHITE.alpha(0.85 * opacity), width * 0.5);
    }
};

void border(Moment& m) {
    const Box path = m.box.inset(3);
    m.canvas.rect(path, 2).stroke(m.color.alpha(0.35 + 0.15 * m.wave()), 2.5);
    for (int dot = 0; dot < 16; ++dot) {
        // Runs from 0 to 4, one unit for each side of the path. Odd dots are half the way round
        // from even ones, and each group covers half the path in one animation, so it ends about
        // where the other began. Later dots are a little ahead and larger, which makes a head with
        // a tail.
        const double along = std::fmod(m.time / 2 + (dot % 2) * 0.5 + dot * 0.006, 1) * 4;
        // The two lines walk the path clockwise from its top left corner. At 2.5, across is 1 -
        // 0.5 and down is 1 - 0, the middle of the lower side.
        const double across = std::clamp(along, 0.0, 1.0) - std::clamp(along - 2, 0.0, 1.0);
        const double down = std::clamp(along - 1, 0.0, 1.0) - std::clamp(along - 3, 0.0, 1.0);
        m.spark(path.at(across, down), 1 + dot * 0.14);
    }
}

void ring(Moment& m) {
    for (const double half : {0.0, 0.5}) {
        // Half a turn in one animation brings each arc to where the other started, so the ring
        // seems to spin on without a break.
        const double angle = (m.time / 2 + half) * TURN;
        m.canvas.arc(m.centre, m.radius * 0.82, angle - 2, angle);
        m.shine(m.radius * 0.05);
        m.spark(m.around(angle, m.radius * 0.82), m.radius * 0.18);
    }
}

void ripple(Moment& m) {
    for (const double half : {0.0, 0.5}) {
        // The two ellipses are half a cycle apart. Each has faded to nothing by the time its age
        // wraps from 1 to 0, which hides its jump back to the smallest size.
        const double age = std::fmod(m.time + half, 1), size = 0.2 + age * 0.26;
        m.canvas.ellipse(m.centre, m.box.w * size, m.box.h * size);
        m.shine(0.9, 1 - age);
    }
}

void sparkle(Moment& m) {
    for (int i = 0; i < 9; ++i) {
        const double age = std::fmod(m.time + i / 9.0, 1);
        const Point at = m.box.at(m.dice.between(0.15, 0.85), m.dice.between(0.35, 0.88) - age * 0.2);
        // The size follows half a sine wave, 0 at both ends of a spark's life, so its return to
        // the starting height is not seen.
        m.spark(at, std::min(7.0, m.radius * 0.26) * std::sin(age * TURN / 2));
    }
}

void glow(Moment& m) {
    m.canvas.glow(m.centre, m.radius * (0.9 + 0.1 * m.wave()), m.color.alpha(0.65 + 0.2 * m.wave()));
}

void burst(Moment& m) {
    m.canvas.glow(m.centre, m.radius * m.swell() * 0.8, m.color.lighter(0.3).alpha(1 - m.time));
    for (int ray = 0; ray < 14; ++ray) {
        const double angle = ray * TURN / 14 + m.dice.between(-0.2, 0.2), length = m.radius * m.dice.between(0.6, 0.95);
        // The outer end reaches its full length at time 0.65 while the inner end keeps following,
        // so a ray first grows and then leaves the centre. Halfway through, it spans 0.4 to 0.85
        // of its length.
        const double inner = length * m.time * 0.8, outer = length * std::min(1.0, 0.35 + m.time);
        const double middle = (inner + outer) / 2;
        m.canvas.polygon({m.around(angle, inner), m.around(angle - 0.07, middle), m.around(angle, outer),
                          m.around(angle + 0.07, middle)});
        m.canvas.fill((ray % 2 ? WHITE : m.color).alpha(m.swell()));
    }
    m.canvas.circle(m.centre, m.radius * (0.15 + 0.65 * m.time));
    m.shine(m.radius * 0.03, 1 - m.time);
}

void slash(Moment& m) {
    for (int cut = 0; cut < 2; ++cut) {
        // The second cut starts at time 0.25, before the first has ended. The tilt is rolled
        // before a cut can be skipped; otherwise the second cut would take over the first one's
        // roll, and turn, once the first is gone.
        const double age = m.time * 1.4 - cut * 0.35, tilt = m.dice.between(20, 50) + cut * 95;
        if (age < 0 || age >= 1) continue;
        // The cut is drawn in a space where the radius is 50 units, so the numbers below hold for
        // a frame of any size.
        const Placed placed(m.canvas, m.centre, m.radius / 50, tilt);
        const double tip = -46 + 92 * std::min(1.0, 0.45 + age * 2);
        // The lower edge bends up towards the upper one as the cut ages: its control point goes
        // from -8 to -22 against a fixed -26, and the blade thins out.
        m.canvas.move({-46, 8}).curve({0, -26}, {tip, 8}).curve({0, -8 - age * 14}, {-46, 8});
        m.canvas.stroke(m.color.alpha(0.45 * (1 - age)), 5).shade({WHITE.alpha(1 - age * age), m.color.alpha(1 - age)});
    }
    m.spark(m.centre, m.radius * 0.35 * m.swell());
}

/// A missile that flies to the left, as a figure faces.
void bolt(Moment& m) {
    // The tail starts at the right edge of the frame, and the head ends a little beyond the left
    // one, at -0.08 of the width.
    const Point head = m.box.at(0.72 - 0.8 * m.time, 0.5), tail{head.x + m.box.w * 0.28, head.y};
    const double size = m.radius * 0.14;
    m.canvas.polygon({{head.x, head.y - size}, tail, {head.x, head.y + size}})
        .blend(head, tail, {m.color, m.color.alpha(0)});
    m.spark(head, size * 2);
}

void lightning(Moment& m) {
    // These dice are seeded with the time as well, so the bolt takes a new shape in every frame
    // instead of keeping one as the other styles do.
    Dice flicker(m.order.row.path + std::to_string(m.time));
    m.canvas.move(m.box.at(0.5, 0.04));
    for (int bend = 1; bend <= 7; ++bend) m.canvas.line(m.box.at(0.5 + flicker.between(-0.1, 0.1), 0.04 + bend * 0.07));
    m.shine(m.radius * 0.04, m.swell());
    m.spark(m.box.at(0.5, 0.55), m.radius * 0.4 * m.swell());
}

void flame(Moment& m) {
    for (int i = 0; i < 16; ++i) {
        // Sixteen tongues at evenly spaced ages rise, shrink and draw in towards the middle. They
        // are fully transparent at age 1, so they can start again at the foot unnoticed.
        const double age = std::fmod(m.time + i / 16.0, 1), size = m.radius * 0.36 * (1 - age * 0.7);
        const Point at = m.box.at(0.5 + m.dice.between(-0.26, 0.26) * (1 - age * 0.6), 0.78 - age * 0.55);
        m.canvas.move({at.x, at.y - size * 1.7})
            .curve({at.x + size * 1.3, at.y + size * 0.7}, {at.x, at.y + size * 0.8});
        m.canvas.curve({at.x - size * 1.3, at.y + size * 0.7}, {at.x, at.y - size * 1.7});
        m.canvas.shade({m.color.alpha(0.7 * (1 - age)), m.color.lighter(0.6).alpha(0.6 * (1 - age))});
    }
}

void swirl(Moment& m) {
    m.canvas.glow(m.centre, m.radius, m.color.alpha(0.7));
    for (int arm = 0; arm < 9; ++arm) {
        const int ring = arm / 3;
        // The three arms of a ring stand a third of a turn apart and move by that much in one
        // animation, so each ends in the next one's place.
        const double angle = (m.time + arm) * TURN / 3 + ring * 0.8;
        m.canvas.arc(m.centre, m.radius * (0.28 + ring * 0.24), angle, angle + 1.3);
        m.shine(m.radius * 0.04, 0.9);
    }
}

/// A swirl that lies on the ground, with light rising from it.
void portal(Moment& m) {
    const Point ground = m.box.at(0.484, 0.394);
    const double reach = m.box.w * 0.36;
    {
        const Placed flat(m.canvas, ground);
        // Flattens the circles into ellipses on the ground. The block ends before the light and
        // the motes are drawn, because those are placed in the upright frame.
        cairo_scale(m.canvas.cairo(), 1, 0.38);
        m.canvas.circle({}, reach).fill(INK.alpha(0.35)).stroke(GOLD, 2);
        m.canvas.glow({}, reach * 1.3, m.color.alpha(0.9));
        for (int arm = 0; arm < 6; ++arm) {
            const int ring = arm / 3;
            const double angle = (m.time + arm) * TURN / 3 + ring * 0.9;
            m.canvas.arc({}, reach * (0.42 + ring * 0.36), angle, angle + 1.3);
            m.shine(reach * 0.07, 0.9);
        }
    }
    m.canvas.glow({ground.x, ground.y * 0.75}, ground.y * 0.7, m.color.alpha(0.35));
    for (int mote = 0; mote < 7; ++mote) {
        const double age = std::fmod(m.time + mote / 7.0, 1);
        m.spark({ground.x + reach * m.dice.between(-0.8, 0.8), ground.y * (1 - 0.9 * age)}, 3.5 * (1 - age));
    }
}

void pillar(Moment& m) {
    // The three ellipses lie over one another, so the light adds up towards the middle of the
    // pillar.
    for (const double width : {0.5, 0.36, 0.2}) {
        m.canvas.ellipse(m.box.at(0.5, 0.45), m.box.w * width / 2, m.box.h * 0.4);
        m.canvas.shade({m.color.alpha(0), m.color.lighter(0.3).alpha(0.3 * m.swell())});
    }
    m.canvas.ellipse(m.box.at(0.5, 0.8), m.box.w * (0.15 + 0.15 * m.time), m.box.h * 0.06);
    m.shine(1, m.swell());
    sparkle(m);
}

void streaks(Moment& m) {
    const Color band = m.color.darker(0.65).alpha(0.88);
    m.canvas.rect(m.box).shade({band.alpha(0), band, band, band, band, band.alpha(0)});
    for (int i = 0; i < 22; ++i) {
        // A streak that leaves on the right comes back on the left. Starting up to 0.1 of the
        // width outside the frame lets it slide in, and its clear ends soften the jump.
        const Point at = m.box.at(std::fmod(m.dice.between(0, 1) + m.time, 1) - 0.1, m.dice.between(0.1, 0.9));
        const Box streak{at.x, at.y, m.box.w * 0.25, 1};
        m.canvas.rect(streak).blend(at, streak.at(1, 0), {m.color.alpha(0), m.color.lighter(0.4), m.color.alpha(0)});
    }
}

/// A seal that is pressed down from above, and stays.
void stamp(Moment& m) {
    // The seal is down at two thirds of the animation and rests for the remaining frames.
    const double landed = std::min(1.0, m.time * 1.5);
    m.canvas.glow(m.centre, m.radius, m.color.alpha(0.5 * landed));
    m.canvas.circle(m.centre, m.radius * (0.92 - 0.14 * landed)).fill(LACQUER.alpha(0.9 * landed));
    m.canvas.circle(m.centre, m.radius * (0.92 - 0.14 * landed));
    m.shine(m.radius * 0.05, 0.4 + 0.6 * landed);
    // The motif and caption are fitted to this box after the style has run, so they shrink
    // together with the seal. In a frame 100 wide, the box goes from 90 to 62.
    m.box = m.box.inset(m.radius * (0.1 + 0.28 * landed));
}

/// Only the row's motif and caption, which every style draws on top.
void bob(Moment&) {}

/// A raft that rides the swell: it rises and sinks a little within its frame, or within the part of it that "deck"
/// gives as "left,top,width,height" when the frame is the whole window.
void raft(Moment& m) {
    constexpr double SWELL = 3;
    Box box = m.box;
    if (m.order.has("deck")) {
        std::istringstream deck(m.order.option("deck"));
        char comma{};
        deck >> box.x >> comma >> box.y >> comma >> box.w >> comma >> box.h;
    }
    // The raft is made lower by the whole swell and moved down by what is left of it, so it stays
    // inside its box at both ends of the ride.
    const double rise = SWELL * (1 + m.wave()) / 2;
    drawRaft(m.canvas, {box.x, box.y + SWELL - rise, box.w, box.h - SWELL}, m.color, m.order.number("lean", 0));
}

}  // namespace

Frames animateEffect(const Order& order) {
    static const std::map<std::string, void (*)(Moment&)> STYLES = {
        {"border", border}, {"ring", ring},     {"ripple", ripple},   {"sparkle", sparkle},     {"glow", glow},
        {"burst", burst},   {"slash", slash},   {"bolt", bolt},       {"lightning", lightning}, {"flame", flame},
        {"swirl", swirl},   {"pillar", pillar}, {"streaks", streaks}, {"stamp", stamp},         {"portal", portal},
        {"bob", bob},       {"raft", raft}};
    // Both picks below are rolled even when the row names a colour or a style, so setting one does
    // not change what chance gives for the other or for the sparks.
    Dice dice = order.dice();
    const Color color =
        order.color("color", Color::parse(dice.pick(std::array{"yellow", "cyan", "orange", "q3", "q2"})));
    const auto style =
        order.choose("style", dice.pick(std::array{"slash", "burst", "slash", "lightning", "flame"}), STYLES);
    const int count = std::clamp(static_cast<int>(order.number("frames", 8)), 1, 60);

    Frames frames;
    for (int i = 0; i < count; ++i) {
        // Time stops short of 1, which would repeat the first frame: with 8 frames the last is at
        // 0.875. The dice are copied into the moment, and the reference to the new canvas is used
        // only before the next one is added.
        Moment moment{frames.emplace_back(order.row.width, order.row.height), order, dice, color, 1.0 * i / count};
        style(moment);
        // Read only now, since the style may have changed it.
        const Box box = moment.box;
        order.drawMotif(moment.canvas, box.at(0.5, 0.5 + 0.05 * moment.wave()), box.side() * 0.86);
        order.drawCaption(moment.canvas, box, color.lighter(0.25 + 0.2 * moment.wave()));
    }
    return frames;
}

}  // namespace ink::sandbox::paint
