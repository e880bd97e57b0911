#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ESCAPE_KILL_QUERY = C2S_ESCAPE_KILL_SEGMENT + 0;

struct Packet_C2S_EscapeQuery {
    static constexpr MessageType MESSAGE = C2S_ESCAPE_KILL_QUERY;
};

}  // namespace ink
