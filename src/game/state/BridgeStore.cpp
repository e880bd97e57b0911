/*
 * Claims the single pending crossing before sending, so its kind and asker are kept for the reply.
 */
#include "game/state/BridgeStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"

namespace ink {

bool sendCrossBridge(CrossBridgeKind kind, Asker asker) {
    if (!g_bridgeCrossings.pending.begin({kind, std::move(asker)})) return false;
    send(Packet_C2S_CrossBridge{.cross_type = kind});
    return true;
}

}  // namespace ink
