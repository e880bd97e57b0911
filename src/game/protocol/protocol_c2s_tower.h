#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_TOWER_QUERY = C2S_TOWER_SEGMENT + 0;

struct Packet_C2S_TowerQUERY {
    static constexpr MessageType MESSAGE = C2S_TOWER_QUERY;
};

}  // namespace ink
