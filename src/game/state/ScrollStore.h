#pragma once

#include "game/protocol/protocol_s2c_util.h"
#include "game/state/Store.h"

namespace ink {

/// The skill scrolls that are in no hero's slot.
inline auto& g_scrollInfo = roleStore<std::vector<ScrollStack>>();
inline auto& g_scrollScore = roleStore<int>();

void addScrolls(const ScrollStack& gained);

/// Books both gains, with a tip for the score and one for each kind of scroll.
void gainScrollsAndScore(const std::vector<ScrollStack>& scrolls, std::optional<int> score);

}  // namespace ink
