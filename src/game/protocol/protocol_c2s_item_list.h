#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_ALL_ITEM = C2S_EQUIPMENT_SEGMENT + 0;
/// The item requests run from the segment up to this, which is not one of them; offset 11 is not used.
inline constexpr MessageType C2S_EQUIPMENT_SEGMENT_END = C2S_EQUIPMENT_SEGMENT + 100;

struct Packet_C2S_GetAllItem {
    static constexpr MessageType MESSAGE = C2S_GET_ALL_ITEM;
};

}  // namespace ink
