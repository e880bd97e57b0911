#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct AllianceReward : ResourceReward {
    /// Unread, as `is_gang_add`: a description for the table's editors.
    std::string comment;
    int is_gang_add{};
};

/// The row that the daily commission multiplies.
inline constexpr int ALLIANCE_COMMISSION_REWARD = 6;

extern const IdTable<AllianceReward> g_rewardConfig;

}  // namespace ink
