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

/// A reward for adding the game to the favourites, once the role has reached a level and a place in the story.
struct FaviconReward {
    int role_level{};
    int chapter{};
    int task{};
    List<ResourceReward> rewards;
};

struct RewardPackConfig {
    /// Only the first chain of each is in use.
    List<RewardPackChain> onlineReward;
    List<RewardPackChain> offlineReward;
    /// Unread.
    List<FaviconReward> favicon_reward;
};

extern const Table<RewardPackConfig> g_rewardpack;

/// Null after the last step.
const RewardPackStep* findOnlineRewardStep(int step);

}  // namespace ink
