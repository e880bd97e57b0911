#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ACTIVITY_CHECK = C2S_ACTIVITY_SEGMENT + 2;

struct Packet_c2s_ActivityCheck {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_CHECK;
};

}  // namespace ink
