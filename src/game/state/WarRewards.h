#pragma once

#include <optional>
#include <vector>

#include "game/state/RewardBundle.h"
#include "game/state/Store.h"

/// What the timed wars have left for the player to claim in the welfare hub.
namespace ink {

inline auto& g_wrestwar_reward = roleStore<std::optional<RewardBundle>>();
inline auto& g_treasurewar_reward = roleStore<std::optional<RewardBundle>>();
inline auto& g_intruder_reward = roleStore<std::optional<RewardBundle>>();
/// They are claimed one at a time, from the first.
inline auto& g_citywar_reward = roleStore<std::vector<RewardBundle>>();

}  // namespace ink
