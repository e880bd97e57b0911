#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/state/RealNameStore.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

/// A verified role is under the play-time rules no longer, until the next role record says otherwise; the form of
/// identity tells of a verification itself, and of a refusal only while it is the form that asked.
void transaction_AvoidSystemAuthResult(const Packet_S2C_AvoidSystemAuthResult& reply) {
    const std::optional<Asker> asker = realNameAskers.take();
    if (reply.result == 0) {
        g_leadHero.fcm = 0;
    } else if (asker) {
        realNameRefused.emit(*asker);
    }
}

const Handlers handlers{transaction_AvoidSystemAuthResult};

}  // namespace
}  // namespace ink
