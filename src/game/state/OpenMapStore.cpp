/*
 * Records who or what each open-map request is for before sending it, since the replies are
 * matched to these queues.
 */
#include "game/state/OpenMapStore.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_openscene.h"

namespace ink {

bool askForSceneBossCountdowns(int mapId, double timeout) {
    if (!sceneBossCountdownsAsked.begin(mapId, timeout)) return false;
    send(Packet_c2s_MapGetSceneBossCD{.mapID = mapId});
    return true;
}

void askForPortal(Owner& floor, int toFloor) {
    // Unlike the other two requests, this one has no refusal: each call queues an entry and sends.
    portalsAsked.queue(Asker(floor));
    send(Packet_C2S_MapEnterPortal{.floorID = toFloor});
}

bool askForChestClaim(Owner& floor, int bossId) {
    if (!chestClaimsAsked.begin({bossId, WaitingAsker(floor, REPLY_TIMEOUT), Asker(floor)})) return false;
    send(Packet_C2S_MapOpenSceneRecReward{.boss_id = bossId});
    return true;
}

}  // namespace ink
