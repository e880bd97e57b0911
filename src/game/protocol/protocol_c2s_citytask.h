#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_CITYTASK_INFO = C2S_CITYTASK_SEGMENT + 0;

struct Packet_C2S_CityTask_Query {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_INFO;
};

}  // namespace ink
