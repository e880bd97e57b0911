#include "game/state/BridgeStore.h"

#include "game/protocol/Dispatch.h"

namespace ink {

bool sendCrossBridge(CrossBridgeKind kind) {
    if (!g_bridgeCrossings.pending.begin(kind)) return false;
    send(Packet_C2S_CrossBridge{.cross_type = kind});
    return true;
}

}  // namespace ink
