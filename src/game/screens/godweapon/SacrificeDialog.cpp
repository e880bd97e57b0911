/*
 * Lets the player type how many items to feed to one god weapon and sends that number to the
 * server. The count held is read once, at opening, and then serves as the box's upper limit, the
 * max button's value and a figure in the text. The dialog does not apply the result itself; it
 * registers as the asker in godWeaponAskers and sends.
 */
#include "game/screens/godweapon/SacrificeDialog.h"

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/ItemStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{270, 200};
constexpr double MIDDLE = FRAME.width / 2;
/// The chance of a crit in percent, and what a crit multiplies.
constexpr int CRIT_CHANCE = 10, CRIT_TIMES = 2;

}  // namespace

const UnlistedScreen<SacrificeDialog> unlisted{"feeds the weapon that the god-weapon window shows",
                                               [] { SacrificeDialog::show(1); }};

// Opened at Z_POPUP, for the weapon whose id is passed on with every request.
void SacrificeDialog::show(int godWeaponId) {
    openScreen<SacrificeDialog>(godWeaponId).z(Z_POPUP);
}

SacrificeDialog::SacrificeDialog(int godWeaponId)
    : Dialog(FRAME), weaponId(godWeaponId), held(getCurrentItemCount(SACRIFICE_ITEM_ID)) {
    setTitle(commonText("GOD_WEAPON_6"));
    panel().add<Label>(commonText("GOD_WEAPON_7"), 11, TEXT_PLAIN).anchored(Anchor::Right).at(110, 150);
    // Only a count above what is held is written over; an emptied box stays empty and sends nothing.
    count = panel().add<CountField>(Size{60, 20}, 5).at(145, 150).between(0, [this] { return held; }).keepsEmpty();
    count->setCount(1);
    panel()
        .add<TextButton>(
            commonText("common.label.max"), [this] { count->setCount(held); }, Size{50, 22})
        .at(215, 150);

    // The chance and the multiplier are used for this text alone; no crit is rolled here. The
    // sentence is cut at its commas, and the pieces stand 17 apart, at y 122, 105, 88 and so on.
    const std::vector<std::string> lines = linesAfterCommas(commonText("GOD_WEAPON_8", CRIT_CHANCE, CRIT_TIMES, held));
    double y = 122;
    for (const std::string& line : lines) {
        panel().add<Label>(line, 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(20, y).fitted(FRAME.width - 40);
        y -= 17;
    }
    panel().add<TextButton>(commonText("GOD_WEAPON_2"), [this] { sacrificeFun(); }).at(MIDDLE, 24);
}

void SacrificeDialog::sacrificeFun() {
    const int amount = count->count();
    // The amount is tested first, so an empty box or a 0 does not begin a request that would then
    // wait for an answer that was never asked for.
    if (amount <= 0 || !godWeaponAskers.sacrifice.begin(Asker(*this), GOD_WEAPON_TIMEOUT)) return;
    sendAndWait<Packet_S2C_SacrificeGodWeapon>(
        c2S_SacrificeGodWeapon{.god_weapon_id = weaponId, .sacrifice_count = amount},
        Wait{.timeout = GOD_WEAPON_TIMEOUT});
}

}  // namespace ink
