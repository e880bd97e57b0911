#pragma once

#include "game/state/Store.h"

namespace ink {

/// The next reply with the shake activity's information opens its screen.
inline auto& g_bShowShake = roleStore<bool>();

}  // namespace ink
