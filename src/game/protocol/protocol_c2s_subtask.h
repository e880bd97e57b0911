#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUBTASK_QUERY = C2S_SUBTASK_SEGMENT + 0;

struct Packet_C2S_SubTask_Query {
    static constexpr MessageType MESSAGE = C2S_SUBTASK_QUERY;
};

}  // namespace ink
