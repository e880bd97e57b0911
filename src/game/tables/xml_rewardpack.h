#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct RewardPackStep {
    int id{};
    /// The seconds to wait for it.
    int val{};
    ResourceReward reward;
};

struct RewardPackChain {
    TableMap<RewardPackStep> level;
};

struct RewardPackConfig {
    /// Only the first chain of each is in use.
    List<RewardPackChain> onlineReward;
    List<RewardPackChain> offlineReward;
};

extern const Table<RewardPackConfig> g_rewardpack;

/// Null after the last step.
const RewardPackStep* findOnlineRewardStep(int step);

}  // namespace ink
