#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ESCAPE_KILL_QUERY = C2S_ESCAPE_KILL_SEGMENT + 0;
inline constexpr MessageType C2S_ESCAPE_KILL_JOIN = C2S_ESCAPE_KILL_SEGMENT + 1;
inline constexpr MessageType C2S_ESCAPE_KILL_LEAVE = C2S_ESCAPE_KILL_SEGMENT + 2;
inline constexpr MessageType C2S_ESCAPE_KILL_FIGHT = C2S_ESCAPE_KILL_SEGMENT + 3;

struct Packet_C2S_EscapeQuery {
    static constexpr MessageType MESSAGE = C2S_ESCAPE_KILL_QUERY;
};

/// Enters the event's map, spending one key.
struct Packet_C2S_EscapeKillJoin {
    static constexpr MessageType MESSAGE = C2S_ESCAPE_KILL_JOIN;
    /// The bag row of the key.
    std::int64_t key_id{};

    void fields(Wire& wire) { wire(key_id); }
};

/// Answered by the leave notice that every player on the map receives.
struct Packet_C2S_EscapeKillLeave {
    static constexpr MessageType MESSAGE = C2S_ESCAPE_KILL_LEAVE;
};

/// Answered by the fight notice that every player on the map receives.
struct Packet_C2S_EscapeKillFight {
    static constexpr MessageType MESSAGE = C2S_ESCAPE_KILL_FIGHT;
    std::int64_t roleid{};

    void fields(Wire& wire) { wire(roleid); }
};

}  // namespace ink
