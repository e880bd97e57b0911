#pragma once

#include <cstdint>

#include "game/state/Store.h"

namespace ink {

/// The outcome of the last seal event: its leader, who struck the last blow, and the alliance that won.
struct AlliSealLeader {
    std::int64_t charac_id{}, killer_charac_id{};
    int alli_id{};
};

inline auto& g_alliLeaderInfo = roleStore<AlliSealLeader>();

inline constexpr int ALLIANCE_MATERIAL_GOAL = 100;
inline constexpr int ALLIANCE_ENEMY_GOAL = 5;

struct AllianceTaskInfo {
    /// The material handed in and the enemies beaten; each is -1 once its reward is taken.
    int count1{}, count2{};
    /// The material stock of the alliance's map, and the role's material score of the day.
    int curItemCount{}, leftCount{};
};

inline auto& g_allianceTaskInfo = roleStore<AllianceTaskInfo>();

}  // namespace ink
