#pragma once

#include <optional>

#include "game/state/Store.h"

namespace ink {

/// Whether the server has configured events.
struct ActivityCheckInfo {
    int status_rt{}, update_rt{};

    bool hasEvents() const { return status_rt == 1; }
};

inline auto& g_kActivity = roleStore<ActivityCheckInfo>();

}  // namespace ink
