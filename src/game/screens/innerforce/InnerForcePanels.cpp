/*
 * Holds the two display nodes of the inner-force page: the panel of seven values and the figure
 * with its ring of points. The panel shows what it is handed, while the figure looks up the hero's
 * picture in `g_leadHero`. Neither follows changes by itself: the owner calls the show methods
 * again.
 */
#include "game/screens/innerforce/InnerForcePanels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_innerforce.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

// The order must match `shown` in `showValues`, which pairs names and values by position alone.
constexpr const char* VALUE_NAMES[] = {"item.atk.grow",  "item.def.grow",   "item.life.grow", "item.text.crit",
                                       "item.crit.harm", "item.text.evade", "item.text.shock"};
constexpr double LINE_PITCH = 22;
constexpr int POINTS = 10;
constexpr double RING = 82;
constexpr double POINT_FRAME_SECONDS = 0.3;
constexpr double FIGURE_FRAME_SECONDS = 1.5;

}  // namespace

LevelValuesPanel::LevelValuesPanel(std::string_view heading) {
    sized(SIZE);
    add<DynamicSprite>("UI/innerforce_values.png").sized(SIZE).at(SIZE.width / 2, SIZE.height / 2);
    add<Label>(heading, 11, TEXT_HEADING).at(SIZE.width / 2, SIZE.height - 14).fitted(SIZE.width - 8);
    // Each line adds its name and then its value, so the value of line n is `labels[2 * n + 1]`.
    // The lines run down from y 160 to y 28.
    for (std::size_t line = 0; line < std::size(VALUE_NAMES); ++line) {
        const double y = SIZE.height - 40 - LINE_PITCH * static_cast<double>(line);
        labels.emplace_back(
            add<Label>(commonText(VALUE_NAMES[line]), 9, TEXT_DESCRIPTION).anchored(Anchor::Left).at(6, y).fitted(56));
        labels.emplace_back(add<Label>("", 9, Color::GREEN).anchored(Anchor::Left).at(64, y).fitted(34));
    }
    topMark = add<DynamicSprite>("UI/innerforce_top.png").sized(80, 40).at(SIZE.width / 2, SIZE.height / 2);
    topMark->setVisible(false);
}

void LevelValuesPanel::showValues(const InnerForceAttributes& values) {
    const double shown[] = {values.atk,  values.def,   values.life, values.knowing,
                            values.crit, values.dodge, values.back};
    for (std::size_t line = 0; line < std::size(shown); ++line) {
        // Fractions are cut off, not rounded: 12.9 reads "+ 12".
        labels[2 * line + 1]->setText("+ " + std::to_string(static_cast<long long>(std::trunc(shown[line]))));
    }
    // Brings back the labels that an earlier `showTop` has hidden.
    for (const auto& label : labels) label->setVisible(true);
    topMark->setVisible(false);
}

void LevelValuesPanel::showTop() {
    for (const auto& label : labels) label->setVisible(false);
    topMark->setVisible(true);
}

InnerForceFigure::InnerForceFigure() {
    sized(SIZE);
    add<DynamicSprite>("UI/innerforce_stage.png").sized(SIZE).at(SIZE.width / 2, SIZE.height / 2);
    showRound(g_leadHero.inner_force_round);
}

void InnerForceFigure::showRound(int round) {
    // Empty on the first call, from the constructor; later the old picture has to go before the
    // new one is added.
    if (figure) figure->removeFromParent();
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    const std::string body = hero ? hero->bodyPic : std::to_string(g_leadHero.hero_id);
    // Keeps the file name within the rounds from 0 to the last: body "7" in round 0 gives
    // `InnerForce/7_0_3`.
    const int shownRound = std::clamp(round, 0, INNER_FORCE_LAST_ROUND);
    figure =
        add<DynamicActionSprite>("InnerForce/" + body + "_" + std::to_string(shownRound) + "_3", FIGURE_FRAME_SECONDS)
            .at(SIZE.width / 2, SIZE.height / 2);
}

// The ring is built anew each time, and a flash still playing goes with the old one. Its z of 1
// keeps it above a figure that `showRound` adds later.
void InnerForceFigure::showPoints(int pin, int chong, bool levelUp) {
    if (points) points->removeFromParent();
    points = add().at(SIZE.width / 2, SIZE.height / 2).z(1);
    // Clockwise from the top; a point reached shows the colour of the next tier.
    for (int point = 1; point <= POINTS; ++point) {
        // Point 1 stands at 90 degrees and each next one 36 degrees less, so point 6 is at the
        // bottom. The factor 0.9 below flattens the ring to 73.8 in height against 82 in width.
        const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * (point - 1) / POINTS;
        const Point place{RING * std::cos(angle), RING * 0.9 * std::sin(angle)};
        // For pin 2 and chong 3, points 1 to 3 use picture 4 and the other seven picture 3. With
        // chong 0 none is lit and none can flash.
        const int colour = point <= chong ? pin + 2 : pin + 1;
        points->add<DynamicActionSprite>("InnerForce/1320036_" + std::to_string(colour), POINT_FRAME_SECONDS).at(place);
        if (levelUp && point == chong) playEffectOnce(*points, "InnerForce/1320038", USUAL_FRAME_SECONDS).at(place);
    }
}

}  // namespace ink
