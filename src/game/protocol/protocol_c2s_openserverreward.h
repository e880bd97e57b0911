#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_OPENSERVERREWARD_CHECK_STATUS = C2S_OPENSERVERREWARD_SEGMENT + 0;

struct Packet_C2S_OpenServerReward_status {
    static constexpr MessageType MESSAGE = C2S_OPENSERVERREWARD_CHECK_STATUS;
};

}  // namespace ink
