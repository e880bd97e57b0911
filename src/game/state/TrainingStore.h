#pragma once

#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "game/state/Store.h"

namespace ink {

/// The training slots.
inline auto& g_HeroCultrue = roleStore<std::vector<HeroCultureSlot>>();

}  // namespace ink
