#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_DAILYTASK_INFO = C2S_DAILYTASK_SEGMENT + 0;

struct Packet_c2s_DailyTask_Query {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_INFO;
};

}  // namespace ink
