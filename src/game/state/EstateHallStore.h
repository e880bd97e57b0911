#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct EstateHallState {
    /// What one draw of money gives.
    int reward_money{};
    /// Today's free money draws.
    int leftFreeCount{};
    /// Paid draws made today.
    int rewardGoldTimes{};
};

/// Nothing until the hall's record has arrived: before it, no draw can be counted or priced.
inline auto& HallInfo = roleStore<std::optional<EstateHallState>>();
inline Signal<> hallInfoChanged;

/// A guest in the player's hall, or a player in whose hall the player is one.
struct HallRelation {
    std::int64_t roleId{};
};

inline auto& Hall_visitor = roleStore<std::vector<HallRelation>>();
inline auto& Hall_master = roleStore<std::vector<HallRelation>>();

inline bool isMyGuest(std::int64_t roleId) {
    return std::ranges::count(Hall_visitor, roleId, &HallRelation::roleId) > 0;
}

inline bool isMyMaster(std::int64_t roleId) {
    return std::ranges::count(Hall_master, roleId, &HallRelation::roleId) > 0;
}

}  // namespace ink
