#pragma once

#include "game/state/Store.h"

namespace ink {

struct DailyTaskState {
    /// The tasks that can still be done today.
    int left{};
};

inline auto& dailyTaskData = roleStore<DailyTaskState>();

}  // namespace ink
