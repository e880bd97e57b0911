#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// These two outlast a login, until the server has reported them again.
inline auto& g_online_activity = runStore<std::optional<RewardState>>();
inline auto& g_online_activity_detail = runStore<std::optional<Daily_Reward>>();

/// A claim of a box, and the boxes' window that it was made on, which alone tells how it went.
struct OnlineBoxClaim {
    BoxReward box;
    Asker asker;
};
/// The reply does not say which box it grants. The server answers every claim, a refusal too: a claim sent again
/// after its time-out is answered after it, and each answer grants the box of its own claim.
inline auto& claimedOnlineBox = roleStore<PendingRequestQueue<OnlineBoxClaim>>();
/// The boxes asked for again after a claim that was granted, which the claim's busy indicator waits for too. Their
/// report is booked whether asked for or not: this only tells the indicator to wait.
inline auto& onlineActivityRefresh = roleStore<PendingRequest<bool>>();

/// An ask for the day's boxes: where the player asked, and until when he waits there. The boxes that a granted claim
/// asks for again are asked by the window that claimed.
struct OnlineBoxesAsked {
    Asker from;
    double deadline = 0;
};
/// The asks not answered yet, oldest first. The server answers each, in order: one asked again after the wait ran out
/// does not stand for the earlier one.
inline auto& onlineBoxesAsked = roleStore<PendingRequestQueue<OnlineBoxesAsked>>();
/// The day's boxes have come whole, for that ask; nothing for a report that was not asked for.
inline Signal<const std::optional<OnlineBoxesAsked>&> onlineBoxesReported;

}  // namespace ink
