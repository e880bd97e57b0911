// Ink-wash scenery. The ground is of a middle tone, so that both dark figures and white names read on it.
#include <algorithm>
#include <array>
#include <cmath>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {
namespace {

/// Scenery is composed on a stage of this height and as wide as the picture's shape makes it.
constexpr double STAGE_HEIGHT = 320;

// The table in `moodOf` fills these by position, so their order here must match its columns.
struct Mood {
    Color sky, mist, hills, ground, leaves, sun;
};

// The default is drawn from the dice even when the order names a mood, so the later throws do not
// depend on whether it did. "day" holds two of the five places; "sand", "night" and "snow" appear
// only on request.
Mood moodOf(const Order& order, Dice& dice) {
    const auto mood = [](auto... values) { return Mood{Color::rgb(static_cast<unsigned>(values))...}; };
    static const std::map<std::string, Mood> MOODS = {
        {"day", mood(0xb9c2ae, 0xe9dfbf, 0x2f4d4c, 0x8c8a62, 0x35543f, 0xc8503a)},
        {"spring", mood(0xb3c7bd, 0xefe3c8, 0x35605a, 0x7f9163, 0xdd8f9b, 0xfff3d6)},
        {"autumn", mood(0xd2bb8c, 0xefdcb0, 0x54473a, 0x9c8256, 0xbd5a2c, 0xc8503a)},
        {"sand", mood(0xcfae80, 0xf0d9a4, 0x8a5a3a, 0xb08f58, 0x77703c, 0xfff3d6)},
        {"dusk", mood(0x8c6a6e, 0xe8b988, 0x3d3040, 0x7d6450, 0x3d3a36, 0xd9442c)},
        {"night", mood(0x17202f, 0x56677a, 0x121a26, 0x3d4850, 0x1c2c2e, 0xf2e9c8)},
        {"snow", mood(0x93a3b0, 0xe4e6e0, 0x3c4d5e, 0xa3afb6, 0x40585a, 0xf8f4e8)}};
    return order.choose("mood", dice.pick(std::array{"day", "spring", "autumn", "day", "dusk"}), MOODS);
}

/// Paints one backdrop, from the sky forwards.
class Scenery {
public:
    // The stage keeps the picture's shape: a box of 960 by 640 gives a stage 480 wide and 320
    // high. The default horizon then lies at 147.2, measured from the top.
    Scenery(Canvas& target, const Order& order)
        : canvas(target),
          motifs(order.motifs),
          dice(order.dice()),
          mood(moodOf(order, dice)),
          stage{0, 0, STAGE_HEIGHT * target.box().w / target.box().h, STAGE_HEIGHT},
          horizon(STAGE_HEIGHT * order.number("horizon", 0.46)) {}

    // This style sets its own horizon, at 249.6 from the top, whatever the order says. The two
    // crags have their feet 30 below the lower edge, so that they frame the view without showing a
    // base. The tree and the pavilion come last because they stand on them.
    void landscape() {
        horizon = stage.h * 0.78;
        distance();
        canvas.rect({0, horizon, stage.w, stage.h - horizon}).shade({mood.mist, mood.mist.mix(mood.hills, 0.5)});
        for (int i = 0; i < 40; ++i) dash(horizon + 5, mood.hills.alpha(0.2), 24);
        motifs.draw(canvas, "boat", {stage.w * dice.between(0.4, 0.65), horizon + 12}, 44);
        crag({stage.w * 0.04, stage.h + 30}, 210, 190, mood.hills.darker(0.3), 0.35);
        crag({stage.w * 0.98, stage.h + 30}, 190, 120, mood.hills.darker(0.3), 0.35);
        tree({stage.w * 0.09, stage.h - 92}, 105);
        stand("pavilion", {stage.w * 0.97, stage.h - 78}, 52);
    }

    // Far things are drawn before the haze, which veils them, and the large tree and the bamboo
    // after it, so that these look near.
    void field() {
        distance();
        ground();
        for (double x = 0; x < stage.w; x += dice.between(30, 85)) {
            if (dice.chance(0.6)) tree({x, horizon + dice.between(2, 7)}, dice.between(34, 60));
            stand("rock", {x + 22, horizon + dice.between(5, 10)}, dice.between(12, 26));
        }
        for (int i = 0; i < 26; ++i) tuft();
        haze();
        tree({8, horizon + 26}, 135);
        stand("bamboo", {stage.w - 18, horizon + 24}, 130);
    }

    void town() {
        // The ground is recoloured before anything is drawn, because `ground` and the paving below
        // read it from the mood.
        mood.ground = mood.ground.mix(Color::parse("stone").mix(mood.hills, 0.25), 0.6);
        distance();
        ground();
        paving(mood.ground.darker(0.6).alpha(0.3));
        canvas.rect({0, horizon - 20, stage.w, 22})
            .shade({PAPER.mix(mood.mist, 0.5), mood.ground})
            .stroke(INK.alpha(0.5), 0.7);
        canvas.rect({-2, horizon - 24, stage.w + 4, 5}).fill(Color::parse("slate")).stroke(INK.alpha(0.7), 0.7);
        // The steps of 88 to 108 roughly equal the buildings' sizes of 88 to 104, so the street
        // looks closed. Each tree stands 50 to the right of its building and is drawn first, so
        // the next building may cover part of it.
        for (double x = dice.between(15, 45); x < stage.w + 30; x += dice.between(88, 108)) {
            tree({x + 50, horizon + 3}, dice.between(58, 78));
            const auto building = dice.pick(std::array{"house", "shop", "hall", "inn", "pagoda", "gate", "shop"});
            stand(building, {x, horizon + 7}, dice.between(88, 104));
        }
        haze();
    }

    /// Open ground seen from above, for buildings that the screen places itself.
    void estate() {
        // A high horizon, 76.8 from the top, leaves about three quarters of the picture as open
        // ground.
        horizon = stage.h * 0.24;
        distance();
        ground();
        for (double x = 0; x < stage.w; x += dice.between(18, 50))
            tree({x, horizon + dice.between(2, 8)}, dice.between(26, 44));
        for (int i = 0; i < 50; ++i) tuft();
        haze();
    }

    void hall() {
        const Color wall = Color::rgb(0x4a3024), floor = Color::rgb(0x6b5038);
        // The scenery must come before the bays, which leave their windows open to it.
        distance();
        // Bays start half a bay away from the middle, so one window is centred. On a stage 480
        // wide they start at -96, 0, 96, 192 and so on, and the bay from 192 to 288 has its centre
        // at 240. The pillars below fall on the same borders, and the lanterns 48 further on, in
        // the middle of a bay.
        for (double x = std::fmod(stage.w / 2, 96) - 144; x < stage.w; x += 96) bay(x, 96, wall);
        canvas.rect({0, horizon, stage.w, stage.h - horizon}).shade({floor.darker(0.25), floor, floor.darker(0.35)});
        paving(INK.alpha(0.3));
        for (double x = std::fmod(stage.w / 2, 96) - 48; x < stage.w + 8; x += 96) {
            canvas.rect({x - 6, 0, 12, horizon + 6});
            // The sideways blend is lightest in the middle, which makes the flat strip look like a
            // round pillar.
            canvas.blend({x - 6, 0}, {x + 6, 0}, {CINNABAR.darker(0.5), CINNABAR.darker(0.1), CINNABAR.darker(0.7)});
            canvas.rect({x - 9, horizon + 2, 18, 7}, 2).fill(Color::parse("stone").darker(0.4)).stroke(INK, 0.7);
            canvas.glow({x + 48, 40}, 32, Color::parse("orange").alpha(0.35));
            motifs.draw(canvas, "lantern", {x + 48, 38}, 32);
        }
        // The beam comes last to cover the tops of the pillars. It reaches 2 beyond the stage, so
        // its outline shows only along the lower edge.
        canvas.rect({-2, -2, stage.w + 4, 24}).shade({INK, wall}).stroke(GOLD.darker(0.5), 1);
    }

    void cave() {
        // There is no sky here, so the mist takes its tone from the rock. It has to change before
        // the range and the ground blend into it.
        mood.mist = mood.hills.lighter(0.3);
        mood.ground = mood.ground.mix(mood.hills, 0.6);
        canvas.rect(stage).radiate({stage.w / 2, horizon}, stage.w * 0.55,
                                   {mood.mist.lighter(0.2), mood.hills.darker(0.6)});
        range(horizon + 5, 90, 60, mood.hills);
        ground();
        for (double x = 0; x < stage.w; x += dice.between(16, 36)) {
            // Turned by half a circle, a crag grows downwards from a foot hidden above the upper
            // edge.
            const Placed hanging(canvas, {x, -12}, 1, 180);
            // The crags grow longer away from the middle, by 60 at the sides of a stage 480 wide,
            // which leaves the centre open like a vault. A foot opacity of 1 keeps them free of
            // mist.
            crag({}, dice.between(40, 70), dice.between(30, 70) + std::abs(x - stage.w / 2) * 0.25,
                 mood.hills.darker(0.65), 1);
        }
        for (double x = 20; x < stage.w; x += dice.between(50, 110)) {
            stand(dice.chance(0.3) ? "crystal" : "rock", {x, horizon + dice.between(5, 12)}, dice.between(18, 36));
        }
    }

    void world() {
        const Color land = Color::rgb(0xc4ad7c), water = Color::rgb(0x7d9f9c);
        // The feet of the crags fade into the mist colour, so it must equal the land or each hill
        // would end in a pale patch.
        mood.mist = land;
        canvas.rect(stage).radiate(stage.centre(), stage.w * 0.6, {land.lighter(0.25), land.darker(0.15)});
        for (const double down : {0.33, 0.72}) {
            canvas.move({-10, stage.h * down});
            double side = 1;
            // `side` changes its sign at each step, so the bends lie above and below the river's
            // line in turn.
            for (double x = 70; x < stage.w + 80; x += 80, side = -side) {
                canvas.curve({x - 40, stage.h * down + side * dice.between(15, 40)}, {x, stage.h * down});
            }
            // The widest stroke goes first: 9 of ink under 7.5 of water leaves a bank of 0.75 on
            // either side, and the thin light stroke runs down the middle.
            canvas.stroke(INK.alpha(0.3), 9).stroke(water, 7.5).stroke(water.lighter(0.25), 2.5);
        }
        // Rows go from top to bottom, so that lower hills overlap those behind them.
        for (double y = 30; y < stage.h + 20; y += 19) {
            for (double x = dice.between(0, 130); x < stage.w; x += dice.between(90, 240)) {
                crag({x + 16, y - 2}, dice.between(34, 50), dice.between(16, 28), mood.hills.lighter(0.2), 0);
                crag({x, y}, dice.between(40, 60), dice.between(24, 42), mood.hills.lighter(0.1), 0);
                if (dice.chance(0.5)) tree({x - 28, y + 2}, 15);
            }
        }
        canvas.rect(stage.inset(4)).stroke(LACQUER.alpha(0.6), 1.5);
    }

    // Must run after the style, as it lays grain over the whole stage. Only the outermost stops of
    // the shade hold ink, so the picture darkens towards its top and bottom and stays clear
    // between.
    void finish() {
        canvas.rect(stage).grain(0.05).shade(
            {INK.alpha(0.22), INK.alpha(0), INK.alpha(0), INK.alpha(0), INK.alpha(0.25)});
    }

private:
    /// One mountain: a rough outline, washed from dark at its top to `footOpacity` at its foot.
    void crag(Point foot, double width, double height, Color color, double footOpacity) {
        constexpr int STEPS = 28;
        const double lean = dice.between(-0.12, 0.12) * width, phase = dice.between(0, TURN);
        std::array<Point, STEPS + 1> edge;
        for (std::size_t i = 0; i < edge.size(); ++i) {
            const double across = 2.0 * static_cast<double>(i) / STEPS - 1;
            // `across` runs from -1 to 1. Dividing by slightly more than 4 keeps the angle just
            // inside a quarter turn and the cosine above zero; `pow` with a broken exponent would
            // give NaN for a negative base.
            const double bell = std::pow(std::cos(across * TURN / 4.001), 1.7);
            // The wave and the jitter are scaled by the bell, so the outline is roughest near the
            // summit and settles at the feet. The rise can reach 1.015, a little over the given
            // height.
            const double rise = bell * (0.9 + 0.09 * std::sin(across * 9 + phase) + dice.between(-0.025, 0.025));
            edge[i] = {foot.x + across * width / 2 + lean * rise, foot.y - height * rise};
        }
        canvas.move(edge.front());
        for (std::size_t i = 1; i < STEPS; ++i) {
            // The outline points serve as control points and the midpoints between them as ends,
            // which rounds off the corners. The loop stops one short of the last point because it
            // reads the next one.
            canvas.curve(edge[i], {(edge[i].x + edge[i + 1].x) / 2, (edge[i].y + edge[i + 1].y) / 2});
        }
        // The foot turns transparent only below an opacity of one third. At 0.35 it is opaque but
        // 65 percent mist; at 0 it is pure mist and clear, so the mountain has no lower edge.
        canvas.line(edge.back())
            .shade({color, color.mix(mood.mist, 0.45 * (1 - footOpacity)),
                    color.mix(mood.mist, 1 - footOpacity).alpha(std::min(1.0, footOpacity * 3))});
        // Dry strokes down the flanks give the rock its folds.
        for (std::size_t i = 7; i < STEPS - 7; ++i) {
            const Point top = edge[i];
            // The drift grows with the distance from the leaning summit and has its sign, so the
            // folds spread outwards on both sides.
            const double fall = (foot.y - top.y) * dice.between(0.15, 0.55), drift = (top.x - foot.x - lean) * 0.25;
            canvas.move(top).line(edge[i + 1]).stroke(color.darker(0.5).alpha(0.4), dice.between(0.4, 1.2));
            canvas.move(top).curve({top.x - drift, top.y + fall / 2}, {top.x + drift * 0.4, top.y + fall});
            canvas.shade({color.darker(0.5).alpha(0.3), color.alpha(0)});
        }
    }

    // Crags are 1.7 to 2.6 spacings wide but at most 1.4 apart, so neighbours overlap. The row
    // begins and ends near or beyond the sides of the stage.
    void range(double foot, double height, double spacing, Color color) {
        for (double x = dice.between(-30, 10); x < stage.w + 40; x += spacing * dice.between(0.6, 1.4)) {
            crag({x, foot}, spacing * dice.between(1.7, 2.6), height * dice.between(0.5, 1), color, 0);
        }
    }

    // Sky, sun and three ranges, from the farthest to the nearest. Each range is lower than the
    // one behind it, at 0.92, 0.74 and 0.45 of the horizon's height, and takes less mist, so all
    // three stay visible. A style that moves the horizon must do so before this call.
    void distance() {
        canvas.rect(stage).blend({}, {0, horizon * 0.85}, {mood.sky, mood.mist});
        const Point sun{stage.w * dice.between(0.2, 0.8), horizon * 0.24};
        canvas.glow(sun, 48, mood.sun.alpha(0.25));
        canvas.circle(sun, 15).fill(mood.sun.alpha(0.8));
        range(horizon - 8, horizon * 0.92, 52, mood.hills.mix(mood.mist, 0.68));
        range(horizon, horizon * 0.74, 74, mood.hills.mix(mood.mist, 0.4));
        range(horizon + 8, horizon * 0.45, 96, mood.hills.mix(mood.mist, 0.12));
        motifs.draw(canvas, "geese", {stage.w * dice.between(0.25, 0.75), horizon * 0.2}, 46);
    }

    void ground() {
        canvas.rect({0, horizon, stage.w, stage.h - horizon});
        canvas.shade({mood.ground.mix(mood.mist, 0.45), mood.ground, mood.ground.darker(0.2)});
        for (int i = 0; i < 36; ++i) {
            const Point at{dice.between(0, stage.w), dice.between(horizon + 12, stage.h)};
            // Even and odd turns lay down dark and light patches, so faint that they only break up
            // the flat ground.
            canvas.ellipse(at, dice.between(25, 80), dice.between(2, 7))
                .fill((i % 2 ? mood.mist : mood.hills).alpha(0.06));
            dash(horizon + 4, INK.alpha(0.13), 12);
        }
    }

    void paving(Color joint) {
        double shift = 0;
        // Each row is 1.22 times as deep as the one before, 7, then 8.54, then 10.4, and the slabs
        // widen with it, which makes the floor recede.
        for (double y = horizon + 8, depth = 7; y < stage.h; y += depth, depth *= 1.22) {
            canvas.move({0, y}).line({stage.w, y});
            const double width = depth * 3.6;
            // Alternates between 0.5 and 0, so every other row is set off by half a slab.
            shift = 0.5 - shift;
            for (double x = std::fmod(stage.w / 2, width) - shift * width; x < stage.w; x += width) {
                // Joints lean away from the middle by a tenth of their distance from it: one 100
                // to the right ends 10 further right.
                canvas.move({x, y}).line({x + (x - stage.w / 2) * 0.1, y + depth});
            }
            canvas.stroke(joint, 0.6);
        }
    }

    /// A stretch of wall with a lattice window, through which the hills show.
    void bay(double x, double width, Color wall) {
        const Box window{x + 20, 58, width - 40, horizon - 88};
        // The lattice is drawn before the wall, over the hills. The wall then covers whatever
        // strays outside the window.
        for (double bar = window.x; bar < window.x + window.w; bar += 8)
            canvas.move({bar, window.y}).line({bar, window.y + window.h});
        for (double bar = window.y; bar < window.y + window.h; bar += 12)
            canvas.move({window.x, bar}).line({window.x + window.w, bar});
        canvas.stroke(wall, 1.2);
        const Placed placed(canvas);
        // With the even-odd rule the inner of the two rectangles stays unfilled, which cuts the
        // window out of the wall.
        cairo_set_fill_rule(canvas.cairo(), CAIRO_FILL_RULE_EVEN_ODD);
        // One unit wider than the bay, so that no seam shows between neighbours.
        canvas.rect({x, 0, width + 1, horizon}).rect(window, 8).shade({wall.darker(0.4), wall});
        canvas.rect(window, 8).fill(wall.alpha(0.3)).stroke(INK, 3).stroke(GOLD.darker(0.5), 1);
    }

    void dash(double top, Color color, double length) {
        const Point at{dice.between(0, stage.w), dice.between(top, stage.h)};
        canvas.move(at).line({at.x + length * dice.between(0.3, 1.5), at.y}).stroke(color, 0.6);
    }

    void tuft() {
        const Point at{dice.between(0, stage.w), dice.between(horizon + 12, stage.h)};
        for (const double lean : {-3.5, -1.0, 1.5, 4.0}) {
            // Four blades share one root and are gathered into a single path, which the stroke
            // below draws at once.
            canvas.move(at).curve({at.x + lean * 0.2, at.y - 3}, {at.x + lean, at.y - dice.between(3, 7)});
        }
        canvas.stroke(mood.hills.alpha(0.45), 0.6);
    }

    /// A bent trunk under dabs of foliage.
    void tree(Point foot, double height) {
        // The shape is described with its foot at the origin and about 100 units high, then
        // scaled: a height of 50 halves every measure, stroke widths too.
        const Placed placed(canvas, foot, height / 100);
        const double bend = dice.between(-14, 14);
        const Color bark = LACQUER.mix(mood.hills, 0.3);
        canvas.move({-5, 0}).curve({-bend - 2, -35}, {bend, -80}).curve({-bend + 4, -35}, {5, 0}).fill(bark);
        for (const Point bough : {Point{-24, -52}, Point{25, -60}, Point{-12, -74}, Point{8, -86}}) {
            // Tips follow six tenths of the trunk's bend, so the crown leans along with it.
            const Point tip{bough.x + bend * 0.6, bough.y + dice.between(-4, 4)};
            canvas.move({-bend * 0.2, -36}).curve({tip.x * 0.3, tip.y + 6}, tip).stroke(bark, 1.8);
            for (int dab = 0; dab < 14; ++dab) {
                // Dabs climb from 5 below the tip to 6.7 above it while their colour goes from
                // dark to light, as if lit from above.
                const Point at{tip.x + dice.between(-16, 16), tip.y + 5 - dab * 0.9};
                const Color color = mood.leaves.darker(0.3).mix(mood.leaves.lighter(0.2), dab / 14.0);
                canvas.ellipse(at, dice.between(4, 10), dice.between(2.5, 4.5)).fill(color.alpha(0.75));
            }
        }
    }

    void stand(std::string_view motif, Point foot, double size) {
        canvas.ellipse({foot.x, foot.y - size * 0.02}, size * 0.48, size * 0.05).fill(INK.alpha(0.15));
        // The motif is placed by a point 0.46 of its size above the foot. That is a little less
        // than half, so its base sinks into the shadow and it does not seem to float.
        motifs.draw(canvas, motif, {foot.x, foot.y - size * 0.46}, size);
    }

    /// Sets what is drawn so far back into the distance.
    void haze() {
        const Color veil = mood.mist.alpha(0.24);
        // Clear at both ends, so the veil has no visible edge. It reaches 30 below the horizon to
        // take in the feet of the far trees; what is drawn afterwards stays crisp.
        canvas.rect({0, 0, stage.w, horizon + 30})
            .shade({veil.alpha(0), veil.alpha(0.6), veil, veil, veil, veil.alpha(0)});
    }

    Canvas& canvas;
    const Motifs& motifs;
    // Must stay declared before `mood`: members are initialised in this order, and the mood is
    // chosen with these dice.
    Dice dice;
    Mood mood;
    Box stage;
    double horizon;
};

}  // namespace

void drawBackdrop(Canvas& canvas, const Order& order) {
    static const std::map<std::string, void (Scenery::*)()> STYLES = {
        {"landscape", &Scenery::landscape}, {"field", &Scenery::field}, {"town", &Scenery::town},
        {"estate", &Scenery::estate},       {"hall", &Scenery::hall},   {"cave", &Scenery::cave},
        {"world", &Scenery::world}};
    const Box box = canvas.box();
    {
        // Maps the stage onto the picture: a box 640 high gives a scale of 2. The scope ends
        // before the motif and the caption, which are laid out in the box's own measures.
        const Placed staged(canvas, {}, box.h / STAGE_HEIGHT);
        Scenery scenery(canvas, order);
        (scenery.*order.choose("style", "field", STYLES))();
        scenery.finish();
    }
    // Drawn after the finish, so that neither the grain nor the darkened edges dull the motif and
    // the caption.
    order.drawMotif(canvas, box.centre(), box.side() * 0.6);
    order.drawCaption(canvas, {box.w * 0.15, box.h * 0.12, box.w * 0.7, box.h * 0.24}, GOLD);
}

}  // namespace ink::sandbox::paint
