#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_OPENSERVERREWARD_CHECK_STATUS = C2S_OPENSERVERREWARD_SEGMENT + 0;
inline constexpr MessageType C2S_OPENSERVERREWARD_QUERY_INFOS = C2S_OPENSERVERREWARD_SEGMENT + 1;
inline constexpr MessageType C2S_OPENSERVERREWARD_START = C2S_OPENSERVERREWARD_SEGMENT + 2;

/// Answered by the activity status of the lottery.
struct Packet_C2S_OpenServerReward_status {
    static constexpr MessageType MESSAGE = C2S_OPENSERVERREWARD_CHECK_STATUS;
};

struct Packet_C2S_OpenServerReward_query {
    static constexpr MessageType MESSAGE = C2S_OPENSERVERREWARD_QUERY_INFOS;
};

struct Packet_C2S_OpenServerReward_start {
    static constexpr MessageType MESSAGE = C2S_OPENSERVERREWARD_START;
};

}  // namespace ink
