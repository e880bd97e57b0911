#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

// The figures of other players take their looks from the map's own records; of this record only the own role's
// combat power is kept, which the status bar shows and which the server alone sums after every change.
void transaction_Scene_BroadcastPlayerInfo(const Packet_S2C_Scene_BroadcastPlayerInfo& notice) {
    const BroadcastPlayerInfo& player = notice.player;
    if (player.charac_id != g_leadHero.roleid || !player.potential) return;
    g_leadHero.potential = *player.potential;
    updatePotential();
}

const Handlers handlers{transaction_Scene_BroadcastPlayerInfo};

}  // namespace
}  // namespace ink
