#pragma once

#include "game/state/Store.h"

namespace ink {

/// The next reply with the fund's information opens its screen.
inline auto& g_bShowFund = roleStore<bool>();

}  // namespace ink
