#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUITSTONE_GET_ALL = C2S_SUITSTONE_SEGMENT + 0;
inline constexpr MessageType C2S_SUITSTONE_QUERY_CRYSTAL = C2S_SUITSTONE_SEGMENT + 5;

struct Packet_C2S_SuitStoneGetAll {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_GET_ALL;
};

struct Packet_C2S_SuitStoneQueryCrystal {
    static constexpr MessageType MESSAGE = C2S_SUITSTONE_QUERY_CRYSTAL;
};

}  // namespace ink
