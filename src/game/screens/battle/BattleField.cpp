/*
 * Sets up one fight from its report: background, round plate, weapons, pets and fighters, which
 * the playback then reaches by position or side. A tap looks for a fighter, then a pet, then a
 * weapon, and shows a panel or a tip for what it finds. The figures' change signals keep an open
 * panel up to date. The inspected handles link the two: the taps set them, and the signal handlers
 * compare against them.
 */
#include "game/screens/battle/BattleField.h"

#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/battle.h"
#include "game/screens/battle/BattleStage.h"
#include "game/screens/battle/FighterFigure.h"
#include "game/screens/battle/NPCInfoNode.h"
#include "game/screens/battle/PetFigure.h"
#include "game/tables/Texts.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Lookup.h"
#include "platform/shell/ScreenShake.h"

namespace ink {
namespace {

constexpr Size FIGHTER_AREA{40, 70}, PET_AREA{80, 80}, WEAPON_AREA{80, 80};
constexpr double PANEL_DISTANCE = 50;

// The area is centred on the point: a fighter's 40 by 70 reaches 20 to each side and 35 up and
// down.
bool isAround(Point middle, Size area, Point point) {
    return Rect(middle - area.center(), area).contains(point);
}

}  // namespace

BattleField::BattleField(const SingleReport& report) {
    initBackgroungLayer(*this, fmt::format("Map/{}.jpg", report.head.bg_id), "Map/1230001.jpg");
    addRoundPlate();
    placeGodWeapons(report);
    placePets(report);
    placeFighters(report);
}

FighterFigure* BattleField::fighter(int position) const {
    const auto found = npcList.find(position);
    return found == npcList.end() ? nullptr : found->second.get();
}

// The pointer leads into the map, which is filled only while the field is built, so it holds as
// long as the field does.
const PlacedWeapon* BattleField::weapon(BattleSide side) const {
    return findIn(godWeaponList, side);
}

void BattleField::addRoundPlate() {
    // Level with the auto-fight box at the left edge.
    roundPlate = add<DynamicSprite>("UI/012.png").sized(148, 30).at(SCREEN_CENTER.x, SCREEN.height * 0.81);
    roundPlate->add<DynamicSprite>("UI/009.png").anchored(Anchor::Right).at(53, 15);
    // Chinese words the round around its number; Vietnamese names it before, as "Hiệp 02".
    if (!writesWordsApart()) roundPlate->add<DynamicSprite>("UI/010.png").anchored(Anchor::Left).at(95, 18);
    // The digits have a node of their own, so that clearing them leaves the plate's words in
    // place. It must exist before the first refresh below.
    roundNode = roundPlate->add().at(74, 4.5);
    // The plate reads the first round from the start rather than standing empty until the first step.
    refreshRoundNumber(1);
}

void BattleField::refreshRoundNumber(int round) {
    constexpr Size DIGIT{13, 21};
    // The same round again keeps its digits. Before the first call shownRound is empty and equals
    // no number, so that call draws.
    if (std::exchange(shownRound, round) == round) return;
    roundNode->removeAllChildren();
    const std::string digits = fmt::format("{:02}", round);
    // Starts half the number's width left of the node, which centres it: two digits of 13 start at
    // -13 and 0, three at -19.5.
    double x = -DIGIT.width * static_cast<double>(digits.size()) / 2;
    for (const char digit : digits) {
        roundNode->add<DynamicSprite>(fmt::format("UI/011_0{}.png", digit))
            .sized(DIGIT)
            .anchored(Anchor::BottomLeft)
            .at(x, 0);
        x += DIGIT.width;
    }
}

void BattleField::placeFighters(const SingleReport& report) {
    for (const int position : report.pk_hero | std::views::keys) {
        FighterFigure& figure = add<FighterFigure>(BattleFigure(report, position));
        npcList[position] = figure;
        // Every figure reports its changes here, but the one panel follows only the inspected
        // fighter. One that falls hides the panel yet stays inspected, so a later change that
        // finds it alive shows the panel again.
        figure.changed.connect(*this, [this, &figure] {
            if (inspectedFighter.get() != &figure) return;
            fighterPanel->update(figure.state());
            fighterPanel->setVisible(figure.isAlive());
        });
    }
}

void BattleField::placePets(const SingleReport& report) {
    for (const auto& [slot, listed] : report.pk_pet) {
        const auto pet = BattlePet::of(slot, listed);
        // An entry that gives no pet, or that lies in a slot other than the two sides' pet slots,
        // is not placed.
        if (!pet || (slot != ATTACKER_PET_SLOT && slot != DEFENDER_PET_SLOT)) continue;
        PetFigure& figure = add<PetFigure>(*pet);
        petList.emplace_back(figure);
        figure.changed.connect(*this, [this, &figure] {
            if (inspectedPet.get() == &figure) petPanel->update(figure.state());
        });
    }
}

void BattleField::placeGodWeapons(const SingleReport& report) {
    // Each side's weapon stands on its own side, and the steps name it by its side. A role without a weapon, or with
    // one that the table lacks, does not keep the other side's weapon off the field, whose strikes the steps play.
    for (const auto& [position, role] : report.main_hero) {
        const BattleSide side = sideOfPosition(position);
        const GodWeaponConfig* row = data_Utils_xmlUtils_getGodWeaponById(role.weapon_id);
        // The first role of a side whose weapon the table knows fills that side; later ones are
        // passed over.
        if (!row || godWeaponList.contains(side)) continue;
        godWeaponList[side] = {row, role.weapon_exp};
        add<DynamicActionSprite>("Effect/" + row->effectId, 0.1).at(WEAPON_FORMATION_POSITION(side));
    }
}

void BattleField::shakeWindow() {
    run(ScreenShake::create(0.2, 0, 20));
}

Claim BattleField::onTouchBegan(const Touch& touch) {
    const Point point = toLocal(touch.location);
    // The search stops at the first kind that is found, so a fighter goes before a pet or weapon
    // whose area overlaps its own.
    if (!inspectFighterAt(point) && !inspectPetAt(point)) inspectWeaponAt(point);
    // The touch is taken even where nothing was hit, so it does not go on to what lies under the
    // field.
    return Claim::Swallow;
}

bool BattleField::inspectFighterAt(Point point) {
    // Clearing first means that a tap beside all living fighters ends the inspection, and the
    // panel is hidden below.
    inspectedFighter.reset();
    for (const auto& figure : npcList | std::views::values) {
        if (!figure->isAlive() || !isAround(figure->position(), FIGHTER_AREA, point)) continue;
        // The panel is made at the first hit and then kept for later ones, so it must be checked
        // before use until then.
        if (!fighterPanel) {
            fighterPanel = add<NPCInfoNode>();
            fighterPanel->moveTo(figure->position() +
                                 Point{facing(figure->side()) * PANEL_DISTANCE, FIGHTER_AREA.height / 3});
            fighterPanel->update(figure->state());
        } else {
            fighterPanel->switchTo(figure->state());
        }
        inspectedFighter = figure;
        break;
    }
    if (fighterPanel) fighterPanel->setVisible(bool(inspectedFighter));
    return bool(inspectedFighter);
}

bool BattleField::inspectPetAt(Point point) {
    // Pets have no check for being alive, unlike fighters: one can be inspected throughout the
    // fight.
    inspectedPet.reset();
    for (const auto& figure : petList) {
        if (!isAround(figure->position(), PET_AREA, point)) continue;
        if (!petPanel) {
            petPanel = add<PetInfoNode>();
            petPanel->moveTo(figure->position() + Point{facing(figure->side()) * PANEL_DISTANCE, 0});
        }
        petPanel->update(figure->state());
        inspectedPet = figure;
        break;
    }
    if (petPanel) petPanel->setVisible(bool(inspectedPet));
    return bool(inspectedPet);
}

void BattleField::inspectWeaponAt(Point point) {
    for (const auto& [side, placed] : godWeaponList) {
        // A weapon without a name in the table gets no tip, as the name is its first line.
        if (!isAround(WEAPON_FORMATION_POSITION(side), WEAPON_AREA, point) || placed.row->name.empty()) continue;
        // Only the experience is stored with the weapon; its level is worked out from the table
        // row at each tap.
        const std::string level = commonText("common.text.suitLevel", godWeaponLevelByExp(*placed.row, placed.exp));
        TipLayer& tip =
            TipLayer::showMsgListTip({{placed.row->name, Color::WHITE}, {level, Color::WHITE}}, {.fontSize = 10});
        tip.anchored(Anchor::Center).at(WEAPON_FORMATION_POSITION(side) + Point{facing(side) * 30, 0});
        // Comes after the placing, since it is the tip's final place that has to fit the screen.
        tip.keepOnScreen();
        // The tip belongs to this fight: a replay or the end of the playback takes it away with the field.
        tip.reparent(*this);
    }
}

}  // namespace ink
