#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_ALL_ITEM = C2S_EQUIPMENT_SEGMENT + 0;

struct Packet_C2S_GetAllItem {
    static constexpr MessageType MESSAGE = C2S_GET_ALL_ITEM;
};

}  // namespace ink
