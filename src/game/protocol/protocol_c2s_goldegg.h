/*
 * Declares the requests a client sends for the golden egg game. Message numbers count up from one
 * segment base, and the packet types tie each number to its payload. The two queries have no
 * fields method, so the number is the whole message.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GOLDEGG_CHECK_STATUS = C2S_GOLDEGG_SEGMENT + 0;
inline constexpr MessageType C2S_GOLDEGG_QUERY_INFOS = C2S_GOLDEGG_SEGMENT + 1;
inline constexpr MessageType C2S_GOLDEGG_START = C2S_GOLDEGG_SEGMENT + 2;

struct Packet_c2s_GoldEgg_CheckStatus {
    static constexpr MessageType MESSAGE = C2S_GOLDEGG_CHECK_STATUS;
};

struct Packet_c2s_GoldEgg_QueryInfos {
    static constexpr MessageType MESSAGE = C2S_GOLDEGG_QUERY_INFOS;
};

/// How a break is paid.
enum class GoldEggCost : std::int8_t { Card = 0, Gold = 1 };

struct Packet_c2s_GoldEgg_Start {
    static constexpr MessageType MESSAGE = C2S_GOLDEGG_START;
    // Value-initialised to 0, which is Card, so a packet left untouched asks to pay by card, not
    // gold.
    GoldEggCost cost_type{};
    /// The egg, from 1 to 12.
    std::int16_t egg_index{};

    void fields(Wire& wire) { wire(cost_type, egg_index); }
};

}  // namespace ink
