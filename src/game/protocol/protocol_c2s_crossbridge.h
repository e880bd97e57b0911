#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_CROSS_BRIDGE = C2S_CROSS_BRIDGE_SEGMENT + 0;
/// The crossing's requests are the 20 numbers from its segment on.
inline constexpr MessageType C2S_CROSS_BRIDGE_SEGMENT_END = C2S_CROSS_BRIDGE_SEGMENT + 20;
static_assert(C2S_CROSS_BRIDGE < C2S_CROSS_BRIDGE_SEGMENT_END);

/// How a crossing of the bridge is paid for.
enum class CrossBridgeKind : std::int8_t { Gold = 0, Money = 1 };

struct Packet_C2S_CrossBridge {
    static constexpr MessageType MESSAGE = C2S_CROSS_BRIDGE;
    CrossBridgeKind cross_type{};

    void fields(Wire& wire) { wire(cross_type); }
};

}  // namespace ink
