/*
 * Puts a costume on or takes it off by number, through two requests of the same layout.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FASHION_WEAR = 7365;
inline constexpr MessageType C2S_FASHION_TAKEOFF = 7366;

/// Costume numbers travel as signed bytes.
struct Packet_C2S_Fashion_Wear {
    static constexpr MessageType MESSAGE = C2S_FASHION_WEAR;
    int fashion_id{};

    // Only -128 to 127 fit the byte sent, though the member is wider: 200 would not survive.
    void fields(Wire& wire) { wire.as<std::int8_t>(fashion_id); }
};

struct Packet_C2S_Fashion_Takeoff {
    static constexpr MessageType MESSAGE = C2S_FASHION_TAKEOFF;
    int fashion_id{};

    void fields(Wire& wire) { wire.as<std::int8_t>(fashion_id); }
};

}  // namespace ink
