#pragma once

#include <optional>

#include "game/protocol/InstanceRecords.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Nothing while it is being asked for.
inline auto& g_teamInstanceInviteInfo = roleStore<std::optional<TeamInviteQuota>>();
inline Signal<> teamInvitesChanged;

}  // namespace ink
