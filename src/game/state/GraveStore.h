#pragma once

#include <optional>
#include <variant>

#include "game/protocol/BattleReport.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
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

/// What the server last told of the grave, whether or not the grave was open when it came.
struct GraveVisit {
    /// Absent until the server has named the weapon in the grave.
    std::optional<GraveSealState> godWeaponGraveInfo;
    std::optional<GraveStrategyList> strategyTable;
    /// The fights the open grave has asked for, each answered by one reply: a fight or a refusal. A fight asked for
    /// again after its time-out is answered twice, and a refusal of the first must not take the second's fight. A
    /// fight that comes with none asked, because the grave has closed meanwhile, moves the seals and plays nothing.
    PendingRequestQueue<std::monostate> fightsAsked;
};

inline auto& graveVisit = roleStore<GraveVisit>();

/// The grave's weapon and seals have come.
inline Signal<> graveChanged;
/// The open grave has a fight to play: its own, or another player's from the strategy list.
inline Signal<ReportID> graveFightReady;
/// The strategy list has come, with the grave that asked for it.
inline Signal<const Asker&> graveStrategiesArrived;
/// The graves that asked for the strategy list and wait for it, oldest first: the server answers each. A list that
/// comes after its grave has closed is kept, and shown on no grave opened since.
inline auto& graveStrategyAskers = roleStore<PendingRequestQueue<Asker>>();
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
/// Also a fight asked for and not come yet.
void forgetGraveFight();

/// Readies the replay of a fight from the strategy list: the fight-result popup tells it by the absent `resultObj`.
void replayGraveStrategy(ReportID report);

}  // namespace ink
