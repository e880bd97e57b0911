#pragma once

#include <optional>

#include "game/state/Store.h"

namespace ink {

struct TeamInviteQuota {
    /// The invitations into team instances that have been used.
    int invite_count{};
};

/// Nothing while it is being asked for.
inline auto& g_teamInstanceInviteInfo = roleStore<std::optional<TeamInviteQuota>>();

}  // namespace ink
