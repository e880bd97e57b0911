#pragma once

#include <cstdint>
#include <vector>

#include "game/state/Store.h"

namespace ink {

struct OwnedHeartMethod {
    std::int32_t id{}, lvl{};
    /// The hero that wears it, or 0.
    std::int32_t hero_id{};
};

inline auto& ownedHeartMethods = roleStore<std::vector<OwnedHeartMethod>>();

/// Frees the heart methods of a hero who leaves the roster.
inline void heroLeave(int heroId) {
    for (OwnedHeartMethod& method : ownedHeartMethods) {
        if (method.hero_id == heroId) method.hero_id = 0;
    }
}

}  // namespace ink
