#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ACTIVENESS_QUERY_INFO = C2S_ACTIVENESS_SEGMENT + 0;

struct Packet_c2s_ActivenessQueryInfo {
    static constexpr MessageType MESSAGE = C2S_ACTIVENESS_QUERY_INFO;
};

}  // namespace ink
