#pragma once

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Store.h"

namespace ink {

/// The `cIsPicked` of a festival whose reward has been claimed.
inline constexpr std::int8_t FESTIVAL_REWARD_PICKED = 1;

inline auto& g_kFestival = roleStore<std::optional<FestivalActivity>>();

}  // namespace ink
