#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The `cIsPicked` of a festival whose reward has been claimed.
inline constexpr std::int8_t FESTIVAL_REWARD_PICKED = 1;

inline auto& g_kFestival = roleStore<std::optional<FestivalActivity>>();
/// A festival has begun, its reward has been claimed, or it has ended (`bOpen` is false then).
inline Signal<> festivalStarted, festivalClaimed, festivalEnded;

}  // namespace ink
