#pragma once

#include <cstdint>
#include <map>

#include "game/state/Store.h"

namespace ink {

struct ActivityStatus {
    std::int32_t activity_id{};
    /// The seconds that were left at `timeStamp`; 0 or less while the activity is not running.
    std::int32_t left_time{};
    std::int64_t timeStamp{};
};

/// The latest report of each timed activity, by its id.
inline auto& g_shake_status = roleStore<std::map<int, ActivityStatus>>();

}  // namespace ink
