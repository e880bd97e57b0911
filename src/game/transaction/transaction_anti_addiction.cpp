#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/state/RealNameStore.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

/// A verified role is under the play-time rules no longer, until the next role record says otherwise, whichever form
/// asked, or none. An answer that comes once the player gave up waiting is booked without a word over the screen he
/// stayed on.
void transaction_AvoidSystemAuthResult(const Packet_S2C_AvoidSystemAuthResult& reply) {
    const bool waited = realNameAskers.isWaiting();
    const std::optional<Asker> asker = realNameAskers.take();
    const bool verified = reply.result == 0;
    if (verified) g_leadHero.fcm = 0;
    if (asker && waited) realNameAnswered.emit(*asker, verified);
}

const Handlers handlers{transaction_AvoidSystemAuthResult};

}  // namespace
}  // namespace ink
