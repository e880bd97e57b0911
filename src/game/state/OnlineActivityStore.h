#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"

namespace ink {

/// These two outlast a login, until the server has reported them again.
inline auto& g_online_activity = runStore<std::optional<RewardState>>();
inline auto& g_online_activity_detail = runStore<std::optional<Daily_Reward>>();

/// The reply does not say which box it grants.
inline auto& claimedOnlineBox = roleStore<PendingRequest<BoxReward>>();
/// The boxes asked for again after a claim that was granted, which the claim's busy indicator waits for too.
inline auto& onlineActivityRefresh = roleStore<PendingRequest<bool>>();

}  // namespace ink
