#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SERVER_TIME = C2S_UTIL_SEGMENT + 0;
inline constexpr MessageType C2S_ROLE_STATUS_NTF = C2S_UTIL_SEGMENT + 1;

struct Packet_C2S_GetServerTime {
    static constexpr MessageType MESSAGE = C2S_SERVER_TIME;
};

/// Asks for the role's money and gold.
struct Packet_C2S_RoleStatusNtf {
    static constexpr MessageType MESSAGE = C2S_ROLE_STATUS_NTF;
};

}  // namespace ink
