#pragma once

#include "game/state/Store.h"

namespace ink {

/// The player has switched the skill effects of fights off.
inline auto& g_isNotShowReportEffect = runStore<bool>(false);

}  // namespace ink
