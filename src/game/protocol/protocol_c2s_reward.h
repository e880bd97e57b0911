#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_REWARD_SYSTEM_STATUS = C2S_REWARD_SEGMENT + 7;

struct Packet_C2S_GetRewardSystemStatus {
    static constexpr MessageType MESSAGE = C2S_GET_REWARD_SYSTEM_STATUS;
};

}  // namespace ink
