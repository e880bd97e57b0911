#pragma once

#include <deque>

#include "game/protocol/protocol_c2s_crossbridge.h"
#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The crossings that were asked for and not answered yet, oldest first. Each reply is paid for by the kind that its
/// own request named.
struct BridgeCrossings {
    std::deque<CrossBridgeKind> pending;
};
inline auto& g_bridgeCrossings = roleStore<BridgeCrossings>();

/// A crossing that was asked for has been booked: its price paid and the evil value lowered.
inline Signal<const Packet_S2C_CrossBridgeResult&> bridgeCrossed;

/// Asks to cross, and remembers how it is paid for.
void sendCrossBridge(CrossBridgeKind kind);

}  // namespace ink
