#pragma once

#include <optional>
#include <vector>

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RewardBundle.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

/// What the timed wars have left for the player to claim in the welfare hub.
namespace ink {

inline auto& g_wrestwar_reward = roleStore<std::optional<RewardBundle>>();
inline auto& g_treasurewar_reward = roleStore<std::optional<RewardBundle>>();
inline auto& g_intruder_reward = roleStore<std::optional<RewardBundle>>();
/// They are claimed one at a time, from the first.
inline auto& g_citywar_reward = roleStore<std::vector<RewardBundle>>();

/// For each kind, the claims sent and not answered yet, oldest first, each by the popup that sent it; and the signal of
/// a claim granted, with that popup.
inline auto& wrestWarRewardClaims = roleStore<PendingRequestQueue<Asker>>();
inline Signal<const Asker&> wrestWarRewardGranted;
inline auto& treasureWarRewardClaims = roleStore<PendingRequestQueue<Asker>>();
inline Signal<const Asker&> treasureWarRewardGranted;
inline auto& intruderRewardClaims = roleStore<PendingRequestQueue<Asker>>();
inline Signal<const Asker&> intruderRewardGranted;
inline auto& cityWarRewardClaims = roleStore<PendingRequestQueue<Asker>>();
inline Signal<const Asker&> cityWarRewardGranted;

}  // namespace ink
