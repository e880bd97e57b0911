/*
 * Finds players in the intruder map's record and sends the request for a paid revival.
 */
#include "game/state/IntruderStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_intruder.h"

namespace ink {

// The pointer leads into the player vector, so it must not be kept while players are added or
// removed.
PlayerInfo* IntruderInfo::findPlayer(std::int64_t roleId) {
    const auto found = std::ranges::find(player, roleId, &PlayerInfo::role_id);
    return found == player.end() ? nullptr : &*found;
}

void reviveIntruderForGold() {
    send(Packet_C2S_IntruderRevival{});
    g_isGoldFh = true;
}

}  // namespace ink
