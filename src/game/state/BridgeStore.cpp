#include "game/state/BridgeStore.h"

#include "game/protocol/Dispatch.h"

namespace ink {

void sendCrossBridge(CrossBridgeKind kind) {
    g_bridgeCrossings.pending.push_back(kind);
    send(Packet_C2S_CrossBridge{.cross_type = kind});
}

}  // namespace ink
