#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ONLINE_ACTIVITY_BASEINFO = C2S_ONLINE_ACTIVITY_SEGMENT + 0;

struct Packet_c2s_OnlineActivityBaseInfo {
    static constexpr MessageType MESSAGE = C2S_ONLINE_ACTIVITY_BASEINFO;
};

}  // namespace ink
