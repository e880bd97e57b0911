#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

/// A way of taking the reward for the days spent offline.
struct OfflineRewardChoice {
    int id{};
    int vipLvl{};
    int multiple{};
    /// The first holds the items of one day.
    List<ResourceReward> reward;
};

struct OfflineRewardConfig {
    /// Unread, as `maxOfflineHours`: the reward's formula holds its own cap.
    int minOfflineHours{};
    int maxOfflineHours{};
    TableMap<OfflineRewardChoice> offlineReward;
};

extern const Table<OfflineRewardConfig> g_offlineReward;

}  // namespace ink
