#pragma once

#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_CROSS_BRIDGE_RESULT = S2C_CROSSBRIDGE_SEGMENT + 0;
/// The crossing's replies are the 20 numbers from its segment on.
inline constexpr MessageType S2C_CROSSBRIDGE_SEGMENT_END = S2C_CROSSBRIDGE_SEGMENT + 20;
static_assert(S2C_CROSS_BRIDGE_RESULT < S2C_CROSSBRIDGE_SEGMENT_END);

/// The most events that one crossing tells of.
inline constexpr std::size_t CROSS_BRADGE_MAX_EVENT_COUNT = 10;

/// A crossing that took place: what happened on the way, in order, and the evil value that it took off.
struct Packet_S2C_CrossBridgeResult {
    static constexpr MessageType MESSAGE = S2C_CROSS_BRIDGE_RESULT;
    std::vector<std::int8_t> events;
    std::int16_t evil_sum{};

    void fields(Wire& wire) {
        if (!wire.reading()) {
            wire.list<std::int8_t>(events);
        } else {
            // The count is signed: one of 0 or below means no events, and the evil value follows it at once. Every
            // event that is counted is read, even past the most that a crossing tells of.
            std::int8_t count{};
            wire(count);
            events.clear();
            if (count > 0) wire.rows(events, static_cast<std::size_t>(count));
        }
        wire(evil_sum);
    }
};

}  // namespace ink
