#pragma once

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Store.h"

namespace ink {

inline auto& g_kFestival = roleStore<std::optional<FestivalActivity>>();

}  // namespace ink
