#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_INTRUDER_QUERY = C2S_INTRUDER_SEGMENT + 0;
inline constexpr MessageType C2S_INTRUDER_REWARD_QUERY = C2S_INTRUDER_SEGMENT + 4;
inline constexpr MessageType C2S_INTRUDER_REWARD_RECV = C2S_INTRUDER_SEGMENT + 5;

struct Packet_C2S_IntruderQuery {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_QUERY;
};

struct Packet_C2S_IntruderRewardQuery {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_REWARD_QUERY;
};

struct Packet_C2S_IntruderRewardRecv {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_REWARD_RECV;
    /// Among the pending rewards, from 0.
    std::int8_t idx{};

    void fields(Wire& wire) { wire(idx); }
};

}  // namespace ink
