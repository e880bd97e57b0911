#pragma once

#include <optional>

#include "game/protocol/BattleReport.h"
#include "game/state/Store.h"

namespace ink {

struct GodWeaponConfig;
struct ResourceReward;

/// How far the player has come in the grave. Breaking a weapon's last seal leads to seal level 0 of the next weapon.
struct GraveSealState {
    int god_weapon_id{};
    /// The seals broken.
    int seal_level{};
};

struct GraveBattleResult {
    int god_weapon_id{};
    BattleResult battle_result{};
    int seal_level{};
};

// Both are set before a fight of the grave is played, and dropped when its result closes.
inline auto& godWeaponInfoTemp = roleStore<std::optional<GraveSealState>>();
/// Absent when the fight is someone else's.
inline auto& resultObj = roleStore<std::optional<GraveBattleResult>>();

/// What the seal that the fight on show was about pays. Null without a grave fight, or when the table lacks the seal.
const ResourceReward* graveFightReward();
/// Adds the weapon that the fight has freed to the player's. Null when the table lacks it.
const GodWeaponConfig* gainFreedGodWeapon(const GraveBattleResult& fight);
void forgetGraveFight();

}  // namespace ink
