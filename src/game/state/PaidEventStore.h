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

struct RouletteState {
    int result{};

    bool isPlayable() const { return result == 0; }
};

inline auto& g_kRoulette = roleStore<std::optional<RouletteState>>();

}  // namespace ink
