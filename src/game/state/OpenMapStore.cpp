#include "game/state/OpenMapStore.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_openscene.h"

namespace ink {

bool askForSceneBossCountdowns(int mapId, double timeout) {
    if (!sceneBossCountdownsAsked.begin(mapId, timeout)) return false;
    send(Packet_c2s_MapGetSceneBossCD{.mapID = mapId});
    return true;
}

}  // namespace ink
