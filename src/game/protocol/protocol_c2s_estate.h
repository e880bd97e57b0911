#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_ESTATE_INFO = C2S_ESTATE_SEGMENT + 0;
inline constexpr MessageType C2S_GET_WORKSHOP_INFO = C2S_ESTATE_SEGMENT + 4;
inline constexpr MessageType C2S_GET_HALL_INFO = C2S_ESTATE_SEGMENT + 22;
inline constexpr MessageType C2S_VISITOR_MESSAGE = C2S_ESTATE_SEGMENT + 25;

struct Packet_C2S_GetEstateInfo {
    static constexpr MessageType MESSAGE = C2S_GET_ESTATE_INFO;
};

struct Packet_C2S_GetWorkshopInfo {
    static constexpr MessageType MESSAGE = C2S_GET_WORKSHOP_INFO;
};

struct Packet_C2S_GetHallInfo {
    static constexpr MessageType MESSAGE = C2S_GET_HALL_INFO;
};

struct Packet_C2S_VisitorMessage {
    static constexpr MessageType MESSAGE = C2S_VISITOR_MESSAGE;
};

}  // namespace ink
