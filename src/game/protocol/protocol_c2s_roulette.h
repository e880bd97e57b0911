#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ROULETTE_QUERY_INFO = C2S_ROULETTE_SEGMENT + 0;

struct Packet_C2S_RouletteQueryInfo {
    static constexpr MessageType MESSAGE = C2S_ROULETTE_QUERY_INFO;
};

}  // namespace ink
