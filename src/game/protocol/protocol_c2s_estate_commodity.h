#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

// The estate's daily discount goods.

inline constexpr MessageType C2S_ESTATE_QUERY_COMMODITY = C2S_ESTATE_SEGMENT + 60;
inline constexpr MessageType C2S_ESTATE_BUY_COMMODITY = C2S_ESTATE_SEGMENT + 61;

struct Packet_C2S_QueryCommodity {
    static constexpr MessageType MESSAGE = C2S_ESTATE_QUERY_COMMODITY;
};

struct Packet_C2S_EstateBuyCommodity {
    static constexpr MessageType MESSAGE = C2S_ESTATE_BUY_COMMODITY;
    /// In the day's offer, from 0.
    std::int8_t position{};

    void fields(Wire& wire) { wire(position); }
};

}  // namespace ink
