#pragma once

#include <optional>

#include "game/protocol/CultivationRecords.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The role's god weapons; absent until the server has sent them after the login. A new role record forgets the last
/// role's, so that a role changed at login never shows the weapons of the one before it while its own are on the way.
inline auto& godWeaponInfo = roleStore<std::optional<GodWeaponState>>();

/// A reply has changed the record of this weapon, or followed it. 0 when no weapon is followed any more.
inline Signal<int> godWeaponChanged;
/// What the last sacrifice to a weapon gave; raised after each one, with the screen that asked for it.
inline auto& lastSacrifice = roleStore<std::optional<SacrificedWeapon>>();
inline Signal<const Asker&> godWeaponSacrificed;
/// A suppression refused for want of gold, or a sacrifice for want of items, with the screen that asked.
inline Signal<const Asker&> godWeaponSuppressRefused, godWeaponSacrificeRefused;

/// The screens that asked for a suppression or a sacrifice and wait for the answer, oldest first: the server answers
/// each, a refusal too. An answer that comes after the wait has run out tells only a screen that is still open.
struct GodWeaponAskers {
    PendingRequestQueue<Asker> suppress, sacrifice;
};
inline auto& godWeaponAskers = roleStore<GodWeaponAskers>();
/// The busy indicator waits this long for these answers.
inline constexpr double GOD_WEAPON_TIMEOUT = 30;

/// The owned weapon of that id, or null.
inline OwnedGodWeapon* findOwnedGodWeapon(int godWeaponId) {
    if (!godWeaponInfo) return nullptr;
    for (OwnedGodWeapon& weapon : godWeaponInfo->godWeapons) {
        if (weapon.god_weapon_id == godWeaponId) return &weapon;
    }
    return nullptr;
}

}  // namespace ink
