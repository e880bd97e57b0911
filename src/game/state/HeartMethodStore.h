#pragma once

#include <algorithm>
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

/// Null when the hero wears none.
inline const OwnedHeartMethod* findWornHeartMethod(int heroId) {
    const auto found = std::ranges::find(ownedHeartMethods, heroId, &OwnedHeartMethod::hero_id);
    return found == ownedHeartMethods.end() ? nullptr : &*found;
}

}  // namespace ink
