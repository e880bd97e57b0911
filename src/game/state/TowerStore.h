#pragma once

#include "game/state/Store.h"

namespace ink {

struct TowerProgress {
    /// The attacks left.
    int rest_count{};
};

inline auto& g_towerInfo = roleStore<TowerProgress>();

}  // namespace ink
