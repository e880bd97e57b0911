/*
 * Lays out a hero between two columns of equipment slots, with its name, badges, heart method mark
 * and potential digits. The constructor builds the fixed parts once; the show methods then replace
 * only their own part, so they can be called again for another hero. One slot index runs through
 * SLOT_PLACES, the slot nodes and slotAt. The heart method's id and level are kept for the tip,
 * which reads them on a tap.
 */
#include "game/screens/bag/HeroFigureBox.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/heartMethods.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Button.h"

namespace ink {
namespace {

constexpr Size SLOT{40, 40};
constexpr double SLOT_INSET = 24;
constexpr double TOP_SLOT_Y = 170;
constexpr double SLOT_PITCH = 47;
constexpr double FIGURE_ANCHOR_Y = 0.3;
constexpr double FEET_Y = 62;
constexpr double HEART_MARK_Y = 126;
/// This hero's frames are not centred on its body.
constexpr int OFF_CENTRE_HERO = 100168;

struct SlotPlace {
    bool isLeft;
    int row;
    const char* frame;
};

// Indexed by equipment slot, so the order of the entries matters. Row 0 is the top one: index 5
// stands at the top right, while 6 and 7 share the bottom row.
constexpr SlotPlace SLOT_PLACES[EQUIP_SLOT_COUNT] = {
    {true, 2, "UI/ui_4_26.png"},  {true, 0, "UI/ui_4_24.png"},  {true, 1, "UI/ui_4_25.png"},
    {false, 1, "UI/ui_4_29.png"}, {false, 2, "UI/ui_4_30.png"}, {false, 0, "UI/ui_4_28.png"},
    {true, 3, "UI/ui_4_27.png"},  {false, 3, "UI/ui_4_27.png"},
};

// In a box 200 wide, x is 200 - 48 - 28 = 124. The button, 60 wide and centred there, ends at 154,
// just short of the right slots, which begin at 176 - 20 = 156.
Point heartMarkPlace(const Node& box) {
    // Its button must not reach over the slots.
    return {box.width() - 2 * SLOT_INSET - 28, HEART_MARK_Y};
}

}  // namespace

HeroFigureBox::HeroFigureBox(double width) : Node({width, HEIGHT}) {
    const double middle = width / 2;
    addBacking(*this, "UI/ui_13_19.png").z(-2);
    Button& heartButton = add<Button>(Size{60, 60}, nullptr).at(heartMarkPlace(*this));
    heartButton.setOnTap([this, &heartButton] { showHeartMethodTip(heartButton); });

    initEquipmentBackground();
    nameLines = add().at(middle, HEIGHT - 13);
    add<DynamicSprite>("UI/104.png").sized(86, 15).at(middle, 14);
    add<DynamicSprite>("UI/282_1.png").sized(26, 11).at(middle - 28, 14);
    digits = add<PotentialDigits>("UI/283_", Size{8, 8.5}, 8).at(middle - 13, 14);
}

void HeroFigureBox::initEquipmentBackground() {
    for (int index = 0; index < EQUIP_SLOT_COUNT; ++index) {
        const SlotPlace& place = SLOT_PLACES[index];
        const Point middle{place.isLeft ? SLOT_INSET : width() - SLOT_INSET, TOP_SLOT_Y - place.row * SLOT_PITCH};
        add<DynamicSprite>(place.frame).sized(SLOT).at(middle);
        slots[index] = add().at(middle);
    }
}

void HeroFigureBox::clearSlots() {
    for (const auto& emptied : slots) emptied->removeAllChildren();
}

// Tests a square around each middle. With a reach of 35, a point at x 24 and height 60 is 16 from
// slot 0 and 31 from slot 6, and 6 is returned although 0 is nearer.
std::optional<int> HeroFigureBox::slotAt(Point onScreen, double reach) const {
    // From the last: where wide reaches overlap, the decorations win.
    for (int index = EQUIP_SLOT_COUNT - 1; index >= 0; --index) {
        const Point offset = slots[index]->toLocal(onScreen);
        if (std::abs(offset.x) <= reach && std::abs(offset.y) <= reach) return index;
    }
    return std::nullopt;
}

void HeroFigureBox::showName(const HeroSummary& hero, const RoleBadges& badges) {
    // The room each badge takes beside the name, with a unit between.
    constexpr double FLAG_ROOM = 13, ROUND_BADGE_SCALE = 0.9, ROUND_ROOM = 20 * ROUND_BADGE_SCALE + 1;
    const double room = width() - 4 * SLOT_INSET;
    // Taken off twice, since the name is centred and must leave the same room at both ends. With
    // both badges the wider, round one decides: a box 200 wide leaves the name 104 - 2 * 19 = 66.
    const double aside = badges.innerForceRound != 0 ? ROUND_ROOM : badges.allianceId > 0 ? FLAG_ROOM : 0;
    nameLines->removeAllChildren();

    const Label& name = nameLines->add<Label>(hero.name, 12, hero.nameColor).fitted(room - 2 * aside);
    const double end = name.width() / 2 + 1;
    if (badges.allianceId > 0) {
        nameLines->add<DynamicSprite>(fmt::format("UI/290_{}.png", badges.allianceId))
            .anchored(Anchor::Right)
            .at(-end, 0);
    }
    // At the right end of the name, clear of its last letter.
    if (badges.innerForceRound != 0) {
        nameLines->add<DynamicSprite>(fmt::format("UI/ui_4_216_{}.png", badges.innerForceRound))
            .scaled(ROUND_BADGE_SCALE)
            .anchored(Anchor::Left)
            .at(end, 0);
    }

    // Each line one row of 12 units under the one before, the first under the name.
    double y = 0;
    const auto addLine = [&](const std::string& text) {
        nameLines->add<Label>(text, 9, TEXT_PLAIN).at(0, y -= 12).fitted(room);
    };
    if (!badges.gangName.empty()) addLine(joinWords({commonText("estate.gang.title"), "[", badges.gangName, "]"}));
    if (badges.arenaRank != 0) addLine(commonText("tip.area.lvl", badges.arenaRank));
}

void HeroFigureBox::showFigure(int heroId, const std::string& animation) {
    // The same animation is left running rather than started over. An empty one removes the old
    // figure and puts none in its place.
    if (figure && figure->picturePath() == animation) return;
    if (figure) figure->removeFromParent();
    if (animation.empty()) return;

    figure = add<DynamicActionSprite>().anchored({0.5, FIGURE_ANCHOR_Y}).at(width() / 2, FEET_Y).z(-1);
    figure->setPicture("NPCModel/npc.png");
    const auto centre = [this, heroId](const SpriteFrame& frame) {
        // The anchor moves by the offset's share of the width: an offset of 20 in a frame 200 wide
        // gives 0.5 + 0.1 = 0.6.
        if (heroId == OFF_CENTRE_HERO) figure->setAnchor({0.5 + frame.offset().x / frame.size.width, FIGURE_ANCHOR_Y});
    };
    figure->play(animation, {.delay = 0.1, .onBuilt = centre});
}

void HeroFigureBox::showHeartMethod(int methodId, int level) {
    // Stored ahead of the early return, so that the tip tells the new level when the same method
    // has only risen.
    xinfa_lvl = level;
    if (std::exchange(xinfa_id, methodId) == methodId) return;
    // Removed before the lookup, so that an id not in the table leaves no mark of the former
    // method.
    if (heartMark) heartMark->removeFromParent();
    const HeartMethodConfig* method = g_xinfa->find(methodId);
    if (!method) return;

    constexpr Point BOB{0, -10};
    heartMark =
        add<DynamicActionSprite>(heartMethodAnimation(*method, HeartMethodLook::Mark), 0.05).at(heartMarkPlace(*this));
    heartMark->run(repeatForever(sequence(moveBy(0.8, BOB), moveBy(0.8, -BOB))));
}

void HeroFigureBox::showHeartMethodTip(const Node& button) const {
    const HeartMethodConfig* method = g_xinfa->find(xinfa_id);
    if (!method) return;
    TipLayer::showMsgListTip({{method->name, qualityColor(method->quality)},
                              {commonText("hero.xinfa.desChong", xinfa_lvl), qualityColor(0)}})
        .placeNear(button);
}

}  // namespace ink
