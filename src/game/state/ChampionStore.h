#pragma once

#include "game/state/Store.h"

namespace ink {

/// This server takes part in the championship.
inline auto& g_isChampionshipStatrt = roleStore<bool>();

}  // namespace ink
