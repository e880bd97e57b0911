#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct LoginDayReward : ResourceReward {
    /// The login days that it takes.
    int day{};
};

struct LoginRewardConfig {
    /// By VIP level.
    TableMap<ResourceReward> daily_rewards;
    List<LoginDayReward> login_reward;
};

extern const Table<LoginRewardConfig> g_login_reward;

}  // namespace ink
