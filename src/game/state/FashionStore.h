#pragma once

#include <algorithm>
#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "game/state/Store.h"

namespace ink {

inline auto& g_fashionInfo = roleStore<std::vector<FashionState>>();

/// Null when none is worn.
inline const FashionState* wornFashion() {
    const auto found = std::ranges::find(g_fashionInfo, FashionWear::Worn, &FashionState::state);
    return found == g_fashionInfo.end() ? nullptr : &*found;
}

}  // namespace ink
