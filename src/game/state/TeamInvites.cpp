#include "game/state/TeamInvites.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"

namespace ink {

void inviteToTeam(std::int64_t roleId, Asker asker) {
    // Several friends of the last team are invited at once, each answered in turn.
    teamInvitationsAsked.queue({roleId, std::move(asker)});
    send(Packet_C2S_TeamInstanceInviteFriend{roleId});
}

}  // namespace ink
