#pragma once

#include <optional>

#include "game/state/Store.h"

namespace ink {

struct LoginRewardState {
    /// How many login-day rewards have been claimed.
    int index{};
    int day_count{};
    /// 0 while today's top-VIP reward is unclaimed.
    int daily_reward_status{};
};

inline auto& g_kLoginReward = roleStore<std::optional<LoginRewardState>>();

bool hasLoginReward();

}  // namespace ink
