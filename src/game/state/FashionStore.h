#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/state/Store.h"

namespace ink {

enum class FashionWear : std::int8_t { Owned = 1, Worn = 2 };

struct FashionState {
    int fashion_id{};
    FashionWear state = FashionWear::Owned;
    /// The seconds that were left at `time_stamp`.
    int expire_time{};
    std::int64_t time_stamp{};
};

inline auto& g_fashionInfo = roleStore<std::vector<FashionState>>();

/// Null when none is worn.
inline const FashionState* wornFashion() {
    const auto found = std::ranges::find(g_fashionInfo, FashionWear::Worn, &FashionState::state);
    return found == g_fashionInfo.end() ? nullptr : &*found;
}

}  // namespace ink
