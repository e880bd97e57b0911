#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The fight ranking's days and the player's claims, as the server last told them.
/// Held for the login, whether or not the popup is open: each opening asks again, and draws only once its own answers
/// have come.
struct RankActivityState {
    std::optional<Packet_s2c_RankActivity_Query_Infos> infos;
    /// Nothing from new days until the claims that go with them have arrived.
    std::optional<Packet_s2c_RankActivity_CheckReward> rewards;
    /// The whole ranking of the day that was asked for last.
    RankActivityDayInfo ranking;
    /// The popups that asked for a whole ranking. One asked again after the last one's time-out is answered twice, and
    /// each answer opens the list only over the popup that asked for it.
    PendingRequestQueue<Asker> rankingAsked;
    /// The openings that asked for the days, and then for the claims that go with them: days or claims that no
    /// opening asked for are not taken, nor do they ask for anything.
    PendingRequestQueue<Asker> daysAsked, claimsAsked;
    /// The days whose rewards were claimed and not yet answered: an answer for a day that was never claimed marks
    /// nothing.
    PendingRequestQueue<int> rewardsAsked;

    /// The status of a day, from 1; null when unknown.
    RankRewardStatus* dayStatus(int day) {
        if (!rewards || day < 1 || day > static_cast<int>(rewards->rewardStats.size())) return nullptr;
        return &rewards->rewardStats[static_cast<std::size_t>(day - 1)];
    }
};

inline auto& rankActivity = roleStore<RankActivityState>();
/// The days and their claims have arrived.
inline Signal<> rankActivityChanged;
/// A day's whole ranking has come, for the popup that asked.
inline Signal<const Asker&> rankActivityRankingCame;
/// A day's reward has been claimed.
inline Signal<int> rankActivityClaimed;

}  // namespace ink
