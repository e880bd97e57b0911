#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

using AllianceReward = ResourceReward;

/// The row that the daily commission multiplies.
inline constexpr int ALLIANCE_COMMISSION_REWARD = 6;

extern const IdTable<AllianceReward> g_rewardConfig;

}  // namespace ink
