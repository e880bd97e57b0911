#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The estate merchant's goods of the day.

inline constexpr MessageType C2S_ESTATE_QUERY_COMMODITY = C2S_ESTATE_SEGMENT + 60;
inline constexpr MessageType C2S_ESTATE_BUY_COMMODITY = C2S_ESTATE_SEGMENT + 61;

struct Packet_C2S_QueryCommodity {
    static constexpr MessageType MESSAGE = C2S_ESTATE_QUERY_COMMODITY;
};

struct Packet_C2S_EstateBuyCommodity {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BUY_COMMODITY;
    /// The good's place in the day's list, counted from 0.
    std::int8_t pos_id{};

    void fields(Wire& wire) { wire(pos_id); }
};

}  // namespace ink
