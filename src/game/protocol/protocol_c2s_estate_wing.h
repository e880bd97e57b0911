#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The requests of the estate's wing: its practices, its boxes, and a practice bought with gold.

inline constexpr MessageType C2S_ESTATE_WING_QUERY_INFO = C2S_ESTATE_SEGMENT + 57;
inline constexpr MessageType C2S_ESTATE_WING_PRAC = C2S_ESTATE_SEGMENT + 58;
inline constexpr MessageType C2S_ESTATE_WING_ACTIVE = C2S_ESTATE_SEGMENT + 59;
inline constexpr MessageType C2S_ESTATE_WING_OPEN_BOX = C2S_ESTATE_SEGMENT + 63;
inline constexpr MessageType C2S_ESTATE_WING_QUERY_BOX = C2S_ESTATE_SEGMENT + 67;

struct Packet_C2S_EstateWingQueryInfo {
    static constexpr MessageType MESSAGE = C2S_ESTATE_WING_QUERY_INFO;
};

struct Packet_C2S_EstateWingPrac {
    static constexpr MessageType MESSAGE = C2S_ESTATE_WING_PRAC;
    /// 1 to 4.
    std::int8_t prac_wing_lvl{};

    void fields(Wire& wire) { wire(prac_wing_lvl); }
};

/// Buys a practice of a level with gold.
struct Packet_C2S_EstateWingActive {
    static constexpr MessageType MESSAGE = C2S_ESTATE_WING_ACTIVE;
    std::int8_t active_wing_lvl{};

    void fields(Wire& wire) { wire(active_wing_lvl); }
};

struct Packet_C2S_EstateWingOpenBox {
    static constexpr MessageType MESSAGE = C2S_ESTATE_WING_OPEN_BOX;
    std::int32_t level{};

    void fields(Wire& wire) { wire(level); }
};

struct Packet_C2S_EstateWingQueryBox {
    static constexpr MessageType MESSAGE = C2S_ESTATE_WING_QUERY_BOX;
};

}  // namespace ink
