#pragma once

#include <cstdint>
#include <map>

#include "game/formulas/Formatting.h"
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

/// Whether the activity has been reported and still has time left.
inline bool activityIsRunning(int activityId) {
    const auto status = g_shake_status.find(activityId);
    return status != g_shake_status.end() && CDTime(status->second.left_time, status->second.timeStamp) > 0;
}

/// The same by the report alone, however old it is.
inline bool activityWasReportedRunning(int activityId) {
    const auto status = g_shake_status.find(activityId);
    return status != g_shake_status.end() && status->second.left_time > 0;
}

}  // namespace ink
