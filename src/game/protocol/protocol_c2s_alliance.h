#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ALLI_GET_TASKS = C2S_ALLI_SEGMENT + 14;
inline constexpr MessageType C2S_ALLI_GET_MATERIAL = C2S_ALLI_SEGMENT + 15;
inline constexpr MessageType C2S_ALLI_SEAL_STATUS_QUERY = C2S_ALLI_SEGMENT + 20;
inline constexpr MessageType C2S_ALLI_QUERY_LEADER = C2S_ALLI_SEGMENT + 21;

struct Packet_c2s_AlliGetTasks {
    static constexpr MessageType MESSAGE = C2S_ALLI_GET_TASKS;
};

struct Packet_c2s_AlliGetMaterial {
    static constexpr MessageType MESSAGE = C2S_ALLI_GET_MATERIAL;
};

struct Packet_c2s_alliSealStatusQuery {
    static constexpr MessageType MESSAGE = C2S_ALLI_SEAL_STATUS_QUERY;
};

struct Packet_c2s_alliSealQueryLeader {
    static constexpr MessageType MESSAGE = C2S_ALLI_QUERY_LEADER;
};

}  // namespace ink
