/*
 * Declares the requests of the intruder event: looking at it, joining, leaving, buying, reviving
 * and collecting rewards. Claiming a reward is the one request with a payload, because it must say
 * which reward is meant; for the others the number is enough.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_INTRUDER_QUERY = C2S_INTRUDER_SEGMENT + 0;
inline constexpr MessageType C2S_INTRUDER_JOIN = C2S_INTRUDER_SEGMENT + 1;
inline constexpr MessageType C2S_INTRUDER_EXIT = C2S_INTRUDER_SEGMENT + 2;
inline constexpr MessageType C2S_INTRUDER_BUY_BEACON = C2S_INTRUDER_SEGMENT + 3;
inline constexpr MessageType C2S_INTRUDER_REWARD_QUERY = C2S_INTRUDER_SEGMENT + 4;
inline constexpr MessageType C2S_INTRUDER_REWARD_RECV = C2S_INTRUDER_SEGMENT + 5;
inline constexpr MessageType C2S_INTRUDER_REVIVAL = C2S_INTRUDER_SEGMENT + 6;
// A bound, not a message: the requests take offsets 0 to 6, and the range up to 100 leaves room
// for more.
inline constexpr MessageType C2S_INTRUDER_SEGMENT_END = C2S_INTRUDER_SEGMENT + 100;

struct Packet_C2S_IntruderQuery {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_QUERY;
};

struct Packet_C2S_IntruderJoin {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_JOIN;
};

/// Unanswered: the players who stay hear of it.
struct Packet_C2S_IntruderExit {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_EXIT;
};

struct Packet_C2S_IntruderBuyBeacon {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_BUY_BEACON;
};

struct Packet_C2S_IntruderRewardQuery {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_REWARD_QUERY;
};

// Picks a reward by position and not by id, so it makes sense only against a list such as
// Packet_C2S_IntruderRewardQuery asks for. If the pending rewards change in between, the same idx
// may name another one: once the reward at 0 is gone, the one at 1 would move to 0.
struct Packet_C2S_IntruderRewardRecv {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_REWARD_RECV;
    /// Among the pending rewards, from 0.
    std::int8_t idx{};

    void fields(Wire& wire) { wire(idx); }
};

/// Revives at once, for gold.
struct Packet_C2S_IntruderRevival {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_REVIVAL;
};

}  // namespace ink
