#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/protocol/protocol_s2c_intruder.h"
#include "game/state/Asker.h"
#include "game/state/GangWarStore.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

enum IntruderStep : int { INTRUDER_READY, INTRUDER_RUNNING, INTRUDER_ENDED };

/// The intruder defence as the server last told it. `state` is the phase, an `IntruderStep`. The phase notices patch
/// it; joining the map adds the map's fields, and the map keeps the players and the damage ranking in it.
struct IntruderInfo : EventCountdown {
    std::int8_t result{};
    std::int8_t scene_id{};
    /// 0 shows no level.
    int difficulty_lvl{};
    /// Out of `INTRUDER_FULL_DEFENCE`.
    int defense_val{};
    bool beacon_status{}, is_self_fire_beacon{};
    int revival_count{};
    /// Row i holds rank i + 1; it grows past the ten that the join brings as fighters climb into it.
    std::vector<RankInfo> rank;
    /// Everyone who has been on the map since the player joined; the one record of each, looked up by role id.
    std::vector<PlayerInfo> player;
    /// The intruders as the join found them; the map follows their moves from there.
    std::vector<IntruderNpcInfo> npc;
    /// Who stands on the map now, and every intruder that it has shown since the join: a fight is booked only
    /// between these two, as the map plays only those.
    std::set<std::int64_t> onField;
    std::set<std::int32_t> npcsSeen;

    PlayerInfo* findPlayer(std::int64_t roleId);
};

/// Nothing until the query at login has been answered, or a phase notice has come. A new login keeps it: the phase
/// of an event under way holds until the next login's query replaces it whole, and the map's players and ranking
/// until the next join.
inline auto& g_IntruderInfo = runStore<std::optional<IntruderInfo>>();

/// The player has asked to join; only the answer to that opens the map. A join sent again after the last one's
/// time-out is answered after it, and each answer is told as the answer to its own join.
inline auto& g_intruderJoin = roleStore<PendingRequestQueue<bool>>();
/// A beacon bought, with the map that asked: each answer books its own purchase, and a refusal is told only over that
/// map, not over where the player has gone since.
inline auto& intruderBeaconPurchases = roleStore<PendingRequestQueue<Asker>>();
/// The answer to the player's own join, and whether it brought the map.
inline Signal<IntruderJoinResult, bool> intruderJoinAnswered;

/// The row of the gold price table for a paid revival.
inline constexpr int INTRUDER_REVIVAL_PRICE = 222;
/// A paid revival has been asked for, and no revival notice has come since. One flag, not a queue: a revival asked
/// again after the first one's time-out is answered by one notice at most, since the server leaves a revival of a
/// player already standing, or one that the purse cannot pay, unanswered.
inline auto& g_isGoldFh = roleStore<bool>(false);
/// Asks to revive for gold: the first revival notice after it takes the price.
void reviveIntruderForGold();

/// The event's phase or its map's fields have changed.
inline Signal<> intruderChanged;
/// The player's own beacon purchase went through.
inline Signal<> intruderBeaconBought;

/// The map's last notices, for the open map to show: who came and who left, where the intruders walk, the last fight,
/// and which intruders escaped and which players revived.
struct IntruderFieldNotices {
    PlayerInfo joined;
    std::int64_t left{};
    std::vector<IntruderNpcInfo> moves;
    NpcFightNotice fight;
    std::vector<std::int16_t> escaped;
    std::vector<std::int64_t> revived;
};
inline auto& intruderField = roleStore<IntruderFieldNotices>();
enum class IntruderFieldNews { Joined, Left, Moved, Fought, Escaped, Revived };
inline Signal<IntruderFieldNews> intruderFieldChanged;

}  // namespace ink
