#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_WORLDMAP = C2S_MAP_SEGMENT + 0;

struct Packet_C2S_GetWordMap {
    static constexpr MessageType MESSAGE = C2S_GET_WORLDMAP;
    std::int64_t roleid{};

    void fields(Wire& wire) { wire(roleid); }
};

}  // namespace ink
