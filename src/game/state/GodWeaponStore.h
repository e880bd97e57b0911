#pragma once

#include <optional>

#include "game/protocol/CultivationRecords.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The role's god weapons; absent until the server has sent them after the login.
inline auto& godWeaponInfo = roleStore<std::optional<GodWeaponState>>();

/// A reply has changed the record of this weapon, or followed it. 0 when no weapon is followed any more.
inline Signal<int> godWeaponChanged;
/// What the last sacrifice to a weapon gave; raised after each one.
inline auto& lastSacrifice = roleStore<std::optional<SacrificedWeapon>>();
inline Signal<> godWeaponSacrificed;

/// The owned weapon of that id, or null.
inline OwnedGodWeapon* findOwnedGodWeapon(int godWeaponId) {
    if (!godWeaponInfo) return nullptr;
    for (OwnedGodWeapon& weapon : godWeaponInfo->godWeapons) {
        if (weapon.god_weapon_id == godWeaponId) return &weapon;
    }
    return nullptr;
}

}  // namespace ink
