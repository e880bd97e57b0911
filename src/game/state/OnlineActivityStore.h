#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"

namespace ink {

/// These two outlast a login, until the server has reported them again.
inline auto& g_online_activity = runStore<std::optional<RewardState>>();
inline auto& g_online_activity_detail = runStore<std::optional<Daily_Reward>>();

/// The reply does not say which box it grants. The server answers every claim, a refusal too: a claim sent again
/// after its time-out is answered after it, and each answer grants the box of its own claim.
inline auto& claimedOnlineBox = roleStore<PendingRequestQueue<BoxReward>>();
/// The boxes asked for again after a claim that was granted, which the claim's busy indicator waits for too. Their
/// report is booked whether asked for or not: this only tells the indicator to wait.
inline auto& onlineActivityRefresh = roleStore<PendingRequest<bool>>();

}  // namespace ink
