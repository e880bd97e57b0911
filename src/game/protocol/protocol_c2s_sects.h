#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SECTS_QUERY = C2S_SECTS_SEGMENT + 0;
inline constexpr MessageType C2S_SECTS_OFFLINE_HANGUP_QUERY = C2S_SECTS_SEGMENT + 3;

struct Packet_C2S_Sects_Query {
    static constexpr MessageType MESSAGE = C2S_SECTS_QUERY;
};

struct Packet_C2S_SECTS_OFFLINE_HANGUP_QUERY {
    static constexpr MessageType MESSAGE = C2S_SECTS_OFFLINE_HANGUP_QUERY;
};

}  // namespace ink
