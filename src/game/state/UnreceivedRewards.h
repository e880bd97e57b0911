#pragma once

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Store.h"

namespace ink {

/// The notification overlay shows a box for each.
inline auto& g_unreceivedReward = roleStore<std::vector<UnreceivedReward>>();

}  // namespace ink
