#pragma once

#include <cstdint>

#include "game/state/Store.h"

namespace ink {

/// The outcome of the last seal event: its leader, who struck the last blow, and the alliance that won.
struct AlliSealLeader {
    std::int64_t charac_id{}, killer_charac_id{};
    int alli_id{};
};

inline auto& g_alliLeaderInfo = roleStore<AlliSealLeader>();

}  // namespace ink
