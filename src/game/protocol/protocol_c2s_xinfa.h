#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_XINFA_INFO = C2S_XINFA_SEGMENT + 0;

struct Packet_c2s_XinFa_Info {
    static constexpr MessageType MESSAGE = C2S_XINFA_INFO;
};

}  // namespace ink
