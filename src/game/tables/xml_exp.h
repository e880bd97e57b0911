#pragma once

#include "game/tables/Table.h"

namespace ink {

/// By level: the experience that a hero must gain to reach the next level.
extern const IdTable<int> g_expConfig;

/// 0 at the last level and beyond.
int expToNextLevel(int level);

}  // namespace ink
