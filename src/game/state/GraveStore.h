#pragma once

#include <optional>

#include "game/protocol/BattleReport.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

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

/// What the grave holds while it is open. Replies that come after it has closed are dropped.
struct GraveVisit {
    /// Absent until the server has named the weapon in the grave.
    std::optional<GraveSealState> godWeaponGraveInfo;
    std::optional<GraveStrategyList> strategyTable;
};

inline auto& graveVisit = roleStore<std::optional<GraveVisit>>();

/// The open grave has learnt its weapon and seals.
inline Signal<> graveChanged;
/// The open grave has a fight to play: its own, or another player's from the strategy list.
inline Signal<ReportID> graveFightReady;
/// The open grave has the strategy list.
inline Signal<> graveStrategiesArrived;
/// The result of a fight of the grave has closed.
inline Signal<> graveResultClosed;

// Both are set before a fight of the grave is played, and dropped when its result closes.
inline auto& godWeaponInfoTemp = roleStore<std::optional<GraveSealState>>();
/// Absent when the fight is someone else's.
inline auto& resultObj = roleStore<std::optional<GraveBattleResult>>();

/// What the seal that the fight on show was about pays. Null without a grave fight, or when the table lacks the seal.
const ResourceReward* graveFightReward();
/// Adds the weapon that the fight has freed to the player's. Null when the table lacks it.
const GodWeaponConfig* gainFreedGodWeapon(const GraveBattleResult& fight);
void forgetGraveFight();

/// Readies the replay of a fight from the strategy list: the fight-result popup tells it by the absent `resultObj`.
void replayGraveStrategy(ReportID report);

}  // namespace ink
