#pragma once

#include "game/protocol/protocol_c2s_crossbridge.h"
#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The crossing that was asked for and not answered yet: its reply is paid for by the kind that it named. One at a
/// time, with no queue: the reply has no result, so a crossing that the server refuses is never answered, and in a
/// queue its kind would pay for the next crossing's answer.
struct BridgeCrossings {
    struct Crossing {
        CrossBridgeKind kind{};
        /// The bridge that asked: the granny walks there only, and not on one opened since.
        Asker asker;
    };
    PendingRequest<Crossing> pending;
};
inline auto& g_bridgeCrossings = roleStore<BridgeCrossings>();

/// A crossing that was asked for has been booked: its price paid and the evil value lowered. With the bridge that
/// asked.
inline Signal<const Packet_S2C_CrossBridgeResult&, const Asker&> bridgeCrossed;

/// Asks to cross, and remembers how it is paid for and who asked. False, and nothing sent, while an earlier crossing
/// waits.
bool sendCrossBridge(CrossBridgeKind kind, Asker asker = {});

}  // namespace ink
