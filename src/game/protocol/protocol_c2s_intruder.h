#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_INTRUDER_QUERY = C2S_INTRUDER_SEGMENT + 0;
inline constexpr MessageType C2S_INTRUDER_REWARD_QUERY = C2S_INTRUDER_SEGMENT + 4;

struct Packet_C2S_IntruderQuery {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_QUERY;
};

struct Packet_C2S_IntruderRewardQuery {
    static constexpr MessageType MESSAGE = C2S_INTRUDER_REWARD_QUERY;
};

}  // namespace ink
