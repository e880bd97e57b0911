#pragma once

#include <cstdint>
#include <optional>

#include "game/protocol/InstanceRecords.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Nothing while it is being asked for. It goes with the role: the quota of one who played before on this device is
/// not the next one's.
inline auto& g_teamInstanceInviteInfo = roleStore<std::optional<TeamInviteQuota>>();
inline Signal<> teamInvitesChanged;
/// A friend invited to the team being formed, and the screen that the player invited from.
struct TeamInvitation {
    std::int64_t roleId{};
    Asker asker;
};
/// The friends invited to the team being formed whose answers have not come, oldest first.
inline auto& teamInvitationsAsked = roleStore<PendingRequestQueue<TeamInvitation>>();

/// Invites that friend to the team being formed. Its refusal is told while the player still waits for it, and, once
/// the wait gave up, when the screen that invited has closed.
void inviteToTeam(std::int64_t roleId, Asker asker = {});

}  // namespace ink
