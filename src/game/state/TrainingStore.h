#pragma once

#include <cstdint>
#include <vector>

#include "game/state/Store.h"

namespace ink {

struct HeroCultureSlot {
    /// 1 to 3.
    std::int32_t pos{};
    /// 0 while the slot is empty.
    std::int32_t hero_id{};
    /// All that the slot has gathered, from level 0 on.
    std::int32_t exp{};
    /// The level of the last breakthrough.
    std::int32_t break_level{};
};

/// The training slots.
inline auto& g_HeroCultrue = roleStore<std::vector<HeroCultureSlot>>();

}  // namespace ink
