#pragma once

#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_CROSS_BRIDGE_RESULT = S2C_CROSSBRIDGE_SEGMENT + 0;

/// The most events that one crossing tells of.
inline constexpr std::size_t CROSS_BRADGE_MAX_EVENT_COUNT = 10;

/// A crossing that took place: what happened on the way, in order, and the evil value that it took off.
struct Packet_S2C_CrossBridgeResult {
    static constexpr MessageType MESSAGE = S2C_CROSS_BRIDGE_RESULT;
    std::vector<std::int8_t> events;
    std::int16_t evil_sum{};

    void fields(Wire& wire) {
        wire.list<std::int8_t>(events);
        wire(evil_sum);
    }
};

}  // namespace ink
