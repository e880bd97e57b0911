/*
 * Shows the grave of one god weapon, where the player fights the seals in order and then pulls the
 * weapon out. The progress is not kept in the window: it lies in graveVisit, and redraw() turns
 * its seal_level into flames, smoke and the button that applies. A press sends a request,
 * graveFightReady plays the battle report, and when graveResultClosed fires, returnToGrave()
 * either redraws the grave or replaces it with the god-weapon window.
 */
#include "game/screens/godweapon/MagicArmsLayerGrave.h"

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/screens/battle/TeamBattleLayer.h"
#include "game/screens/godweapon/GraveStrategyDialog.h"
#include "game/state/GraveStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

const Wait SLOW_REPLY{.timeout = 30};
constexpr double MIDDLE = MagicArmsLayerGrave::FRAME.width / 2;
// The opacity of a guardian whose seal still holds. redraw() sets it to 255 as a mark that the
// guardian has woken.
constexpr int DIM = 90;

/// Each seal's guardian, in seal order, and its still picture's pose. The rows stand far enough apart for an upper
/// seal's button to pass between them, clear of the guardian below.
const struct {
    // The number goes into both picture paths, such as UI/1020380_dj0001.png and
    // NPCModel/1020380_dj. The pose applies to the still alone, since the moving guardian always
    // uses dj.
    int model{};
    const char* pose{};
    Point place;
} SEAL_LOOKS[MagicArmsLayerGrave::SEALS] = {
    {1020380, "dj", {100, 206}},
    {1020377, "dj", {340, 206}},
    {1020378, "bz", {100, 103}},
    {1020379, "dj", {340, 103}},
};

// Null while no grave state is held. The pointer reaches into graveVisit, so each user fetches it
// anew instead of keeping it.
const GraveSealState* graveInfo() {
    return graveVisit.godWeaponGraveInfo ? &*graveVisit.godWeaponGraveInfo : nullptr;
}

// Acts on a won fight alone. A seal_level other than 0 means that the grave goes on, and 0 that
// the weapon came free. The result is read before the fight is forgotten.
void returnToGrave() {
    if (!resultObj || resultObj->battle_result != BattleResult::BATTLE_RESULT_ATTACKER_WIN) return;
    if (resultObj->seal_level != 0) {
        MagicArmsLayerGrave::initLayerData();
        return forgetGraveFight();
    }
    // A weapon that the table lacks is not freed and the grave stays as it was; its fight is over all the same, so
    // that no later result reads it.
    const GodWeaponConfig* freed = gainFreedGodWeapon(*resultObj);
    if (!freed) return forgetGraveFight();
    MagicArmsLayerGrave::closeCallBack();
    ui_Dialog_MagicArmsLayer_Create();
    // The text congratulates a player on a weapon, as the broadcast of the same deed does: the player is the finder.
    showTip("GOD_WEAPON_23", g_leadHero.rolename, freed->name);
}
// The initializer connects the handler at program start, and the comma makes the constant 0. No
// window owns the connection, so it outlasts every grave that opens and closes.
const int returnsToGrave = (graveResultClosed.connect(Owner::forever(), returnToGrave), 0);

}  // namespace

const ListedScreen<MagicArmsLayerGrave> listed{[] { ui_Dialog_MagicArmsLayerGrave_Create(); }};

void ui_Dialog_MagicArmsLayerGrave_Create(std::optional<int> weaponsOwned) {
    openScreen<MagicArmsLayerGrave>(weaponsOwned);
}

MagicArmsLayerGrave::MagicArmsLayerGrave(std::optional<int> weaponsOwned) : Dialog(FRAME) {
    setTag(MAGICARMSGRAVE_LAYER_TAG);
    setTitle(commonText("godWeapon.label.grave"));
    addPicture();
    panel().add<TextButton>(commonText("boss.label.fightMethod"), [this] { showRaidersLayer(); }).at(MIDDLE + 150, 24);
    Button& back = panel()
                       .add<TextButton>(commonText("godWeapon.label.back"),
                                        [] {
                                            closeCallBack();
                                            ui_Dialog_MagicArmsLayer_Create();
                                        })
                       .at(MIDDLE - 150, 24);
    // An empty optional is unequal to 0, so the button shows both without a count and with a count
    // such as 3. A count of exactly 0 hides it, as there are no weapons to go back to.
    back.setVisible(weaponsOwned != 0);

    graveChanged.connect(*this, [this] { redraw(); });
    graveFightReady.connect(*this, [](ReportID report) {
        TeamBattleLayer::loadTeamReport({.id = report, .showType = ReportShowType::OwnScene});
    });
    graveStrategiesArrived.connect(*this, [this](const Asker& asker) {
        // The answer can arrive after the player has left the window that asked, and is then
        // dropped.
        if (!asker.stillOn(*this)) return;
        const GraveSealState* grave = graveInfo();
        const GodWeaponConfig* weapon = grave ? data_Utils_xmlUtils_getGodWeaponById(grave->god_weapon_id) : nullptr;
        if (weapon && graveVisit.strategyTable) GraveStrategyDialog::show(weapon->name, *graveVisit.strategyTable);
    });
    // Sent last, when the picture exists and the handlers are connected. Until redraw() runs with
    // a known weapon, the name is blank and no fight button shows.
    sendAndWait<Packet_S2C_QueryGodWeaponGrave>(c2S_QueryGodWeaponGrave{}, SLOW_REPLY);
}

void MagicArmsLayerGrave::addPicture() {
    panel().add<DynamicSprite>("UI/1020376_bz0001.png").at(MIDDLE, 130);
    name = panel().add<Label>("", 13, Color::GREEN).at(MIDDLE, 210).fitted(120);
    for (std::size_t index = 0; index < seals.size(); ++index) {
        const auto& look = SEAL_LOOKS[index];
        Seal& seal = seals[index];
        seal.smoke = panel().add<DynamicActionSprite>("Effect/1320204", 0.05).at(look.place);
        seal.smoke->setVisible(false);
        seal.still = panel().add<DynamicSprite>(fmt::format("UI/{}_{}0001.png", look.model, look.pose)).at(look.place);
        seal.still->setOpacity(DIM);
        for (std::size_t fire = 0; fire < seal.fires.size(); ++fire) {
            // Three fires in a row, 30 apart and centred under the guardian: for the first seal
            // they stand at x 70, 100 and 130, all at y 166.
            const Point place{look.place.x - 30 + 30.0 * static_cast<double>(fire), look.place.y - 40};
            seal.fires[fire] = panel().add<DynamicActionSprite>("Effect/1320205", 0.05).at(place);
            seal.fires[fire]->setVisible(false);
        }
        // Every seal's button runs the same function without an index. That suffices because
        // redraw() shows just the next seal's button and the request takes its level from the
        // grave's state.
        seal.unseal = panel()
                          .add<TextButton>(commonText("GOD_WEAPON_0"), [this] { pullOutGodWeaponFun(); })
                          .at(look.place.x, look.place.y - 55);
        seal.unseal->setVisible(false);
    }
    pullOut = panel()
                  .add<TextButton>(
                      commonText("godWeapon.label.pullOut"), [this] { pullOutGodWeaponFun(); }, Size{80, 24})
                  .at(MIDDLE, 60);
    pullOut->setVisible(false);
}

void MagicArmsLayerGrave::closeCallBack() {
    closeScreen<MagicArmsLayerGrave>();
    forgetGraveFight();
}

// Does nothing while no grave is open, so a result may call it at any time.
void MagicArmsLayerGrave::initLayerData() {
    if (auto* grave = findOpen<MagicArmsLayerGrave>()) grave->redraw();
}

void MagicArmsLayerGrave::redraw() {
    const GraveSealState* grave = graveInfo();
    const GodWeaponConfig* weapon = grave ? data_Utils_xmlUtils_getGodWeaponById(grave->god_weapon_id) : nullptr;
    if (!weapon) return;
    name->setText(weapon->name);
    // Keeps the count within the seals drawn. With 2, seals 0 and 1 burn, seal 2 gets the button
    // and pullOut stays hidden; with 4, no seal matches and pullOut shows.
    const int broken = std::clamp(grave->seal_level, 0, SEALS);
    for (int index = 0; index < SEALS; ++index) {
        Seal& seal = seals[index];
        const bool isBroken = index < broken;
        for (auto& fire : seal.fires) {
            if (isBroken) fire->setVisible(true);
        }
        // Runs once per seal. The still is hidden here, so its opacity serves purely as the mark;
        // without it, each redraw would add another moving guardian on top of the last.
        if (isBroken && seal.still->opacity() != 255) {
            const auto& look = SEAL_LOOKS[index];
            seal.still->setVisible(false);
            panel().add<DynamicActionSprite>(fmt::format("NPCModel/{}_dj", look.model), 0.1).at(look.place);
            seal.still->setOpacity(255);
        }
        if (isBroken) seal.smoke->setVisible(true);
        seal.unseal->setVisible(index == broken);
    }
    pullOut->setVisible(broken == SEALS);
}

// Serves the seal buttons and pullOut alike by asking for the level after the present one: 1
// broken seal asks for 2, and 4 ask for 5, which is the weapon itself. Nothing is sent when
// fightsAsked refuses to begin.
void MagicArmsLayerGrave::pullOutGodWeaponFun() {
    const GraveSealState* grave = graveInfo();
    if (!grave || !graveVisit.fightsAsked.begin({}, SLOW_REPLY.timeout)) return;
    sendAndWait<Packet_S2C_OpenGodWeaponGrave>(
        c2S_OpenGodWeaponGrave{grave->god_weapon_id, saturatingAdd(grave->seal_level, 1)}, SLOW_REPLY);
}

void MagicArmsLayerGrave::showRaidersLayer() {
    const GraveSealState* grave = graveInfo();
    // Remembers which window asked, for the graveStrategiesArrived handler to check. The strategy
    // asked for is that of the next level, as in pullOutGodWeaponFun().
    if (!grave || !graveStrategyAskers.begin(Asker(*this), SLOW_REPLY.timeout)) return;
    sendAndWait<Packet_S2C_GodWeaponQueryStrategy>(
        c2S_GodWeaponQueryStrategy{grave->god_weapon_id, saturatingAdd(grave->seal_level, 1)}, SLOW_REPLY);
}

}  // namespace ink
