#pragma once

#include <optional>

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct ResourceReward;

/// A claim as it was sent, and the panel that sent it, which alone tells of its answer.
struct LoginRewardClaim {
    int sent{};
    Asker asker;
};

/// The claims of the top-VIP daily reward sent and not answered yet, by the VIP level that the role had when it sent
/// each: the server pays the tier of that level.
inline auto& dailyRewardClaims = roleStore<PendingRequestQueue<LoginRewardClaim>>();
/// A claim has had its answer, booked already: granted or refused.
inline Signal<bool, const Asker&> dailyRewardAnswered;
/// The claims of a login day's reward sent and not answered yet, by the row claimed.
inline auto& loginDayClaims = roleStore<PendingRequestQueue<LoginRewardClaim>>();
/// A login day's claim has had its answer, booked already: granted or refused, and whether the player still waited
/// for it.
inline Signal<bool, const Asker&, bool> loginDayAnswered;

inline constexpr int DAILY_REWARD_UNCLAIMED = 0;
inline constexpr int DAILY_REWARD_CLAIMED = 1;

struct LoginRewardStatus {
    static constexpr int UNKNOWN = -1;

    /// How many login-day rewards have been claimed; `UNKNOWN` when the server does not offer them.
    int index{};
    int day_count{};
    /// Of today's top-VIP reward.
    int daily_reward_status{};
};

inline auto& g_kLoginReward = roleStore<std::optional<LoginRewardStatus>>();

/// Before the status has arrived, all of it is `UNKNOWN`.
LoginRewardStatus loginRewardStatus();
bool isLoginRewardOffered();
/// A login day's reward or the top VIP's daily one can be claimed.
bool hasLoginReward();

/// The daily reward at the lead role's VIP level; empty for a level that has none.
const ResourceReward& vipDailyReward();

}  // namespace ink
