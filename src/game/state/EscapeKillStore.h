#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/TimedEvents.h"
#include "platform/base/Lookup.h"
#include "platform/base/Signal.h"

namespace ink {

/// What the escape kill waits for: the key that a join spent. A join sent again after the last one's time-out is
/// answered after it, and each answer is booked by its own join.
struct EscapeKillRequests {
    PendingRequestQueue<std::int64_t> join;
};
inline auto& g_escapeKillRequests = roleStore<EscapeKillRequests>();

/// One player on the escape kill's map as the notices last told: where they stood and how much life they had.
struct EscapeKillPresence {
    EscapeKillPlayerInfo player;
    /// Known once a fight has named the player; 0 before.
    int iflvl{};
};

/// Who is on the map with the player, by role id: from the join that let the player in, through the notices of
/// arrivals, fights and departures, until the player's own departure.
struct EscapeKillField {
    std::map<std::int64_t, EscapeKillPresence> players;
    /// The map's first kill, with its killer and prize, once it has come.
    std::optional<Packet_S2C_EscapeKillFirstBloodNtf> firstBlood;
    /// The player's place and reward at the end of their stay.
    std::optional<Packet_S2C_EscapeKillRewardNtf> reward;

    const EscapeKillPresence* find(std::int64_t roleId) const { return findIn(players, roleId); }
};
inline auto& g_escapeKillField = roleStore<EscapeKillField>();

/// `g_escapeKill` has changed.
inline Signal<> escapeKillChanged;
/// The join that the player asked for has let them in.
inline Signal<const Packet_S2C_EscapeKillJoinResult&> escapeKillJoined;
/// The join that the player asked for was refused, for that reason.
inline Signal<EscapeJoinResult> escapeKillRefused;
/// Another player has come onto the map; `g_escapeKillField` holds them already.
inline Signal<const EscapeKillPlayerInfo&> escapeKillArrived;
/// A player has left the map. One who falls for good in a fight is off the field at once, and the map lets the
/// fight play out before it takes the figure away.
inline Signal<std::int64_t> escapeKillLeft;
/// A fight on the map, or the server's refusal of the player's attack; the field holds where both sides stand.
inline Signal<const Packet_S2C_EscapeKillFightNtf&> escapeKillFought;
/// A player's kill streak.
inline Signal<const Packet_S2C_EscapeKillCountNtf&> escapeKillStreak;
/// The field's `firstBlood` has come, and its `reward`.
inline Signal<> escapeKillFirstBlood;
inline Signal<> escapeKillRewarded;

}  // namespace ink
