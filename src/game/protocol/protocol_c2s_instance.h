#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_COMPLETED_INSTANCE = C2S_INSTANCE_SEGMENT + 2;
inline constexpr MessageType C2S_GET_UNRECEIVED_REWARD = C2S_INSTANCE_SEGMENT + 15;

struct Packet_C2S_GetCompletedInstance {
    static constexpr MessageType MESSAGE = C2S_GET_COMPLETED_INSTANCE;
};

struct Packet_C2S_GetUnreceivedReward {
    static constexpr MessageType MESSAGE = C2S_GET_UNRECEIVED_REWARD;
};

}  // namespace ink
