#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/state/RealNameStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

/// A verified role is under the play-time rules no longer, until the next role record says otherwise, whichever form
/// asked, or none. An answer that comes once the player gave up waiting is booked without a word over the form he
/// stayed on, and told wherever he went on to once that form has closed.
void transaction_AvoidSystemAuthResult(const Packet_S2C_AvoidSystemAuthResult& reply) {
    const bool waited = realNameAskers.isWaiting();
    const std::optional<Asker> asker = realNameAskers.take();
    const bool verified = reply.result == 0;
    if (verified) g_leadHero.fcm = 0;
    if (!asker) return;
    if (waited) return realNameAnswered.emit(*asker, verified);
    if (isToldFor(waited, *asker)) showTip(verified ? "fcm.label.authSuccess" : "fcm.label.IDerror");
}

const Handlers handlers{transaction_AvoidSystemAuthResult};

}  // namespace
}  // namespace ink
