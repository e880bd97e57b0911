#pragma once

#include <optional>

#include "game/formulas/Formatting.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RewardBundle.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The pending step of the chain of rewards for staying online.
struct OnlineRewardState {
    int id{};
    Countdown wait;
};

struct OfflineRewardState {
    /// The days away.
    int id{};
    /// The level that scales the experience and the money.
    int lvl{};
};

struct PendingRewardPacks {
    std::optional<OnlineRewardState> onlineRewards;
    std::optional<OfflineRewardState> offlineRewards;
};

inline auto& allRewards = roleStore<PendingRewardPacks>();

/// The claims of online reward steps sent and not answered yet, oldest first, each by its popup.
inline auto& onlineRewardClaims = roleStore<PendingRequestQueue<Asker>>();
/// A step has been granted and booked, claimed by that popup.
inline Signal<const Asker&> onlineRewardGranted;

/// The claims of the reward for the days away sent and not answered yet, oldest first, each by the screen that claimed.
inline auto& offlineRewardClaims = roleStore<PendingRequestQueue<Asker>>();
/// The reward for the days away has been granted, as a claim asked.
inline Signal<> offlineRewardGranted;

/// A step is pending, and its wait is over.
bool isOnlineRewardsCanGet();
/// What the pending step brings.
RewardBundle getOnlineRewardsMsg();

/// Makes a step the pending one, and has the activity bar count its wait down.
void awaitOnlineReward(int step, int seconds);
/// The pending step is claimed: the next one waits, or the chain ends.
void advanceOnlineReward();

}  // namespace ink
