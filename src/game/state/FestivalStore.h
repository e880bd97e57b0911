#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_login.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The `cIsPicked` of a festival whose reward has been claimed.
inline constexpr std::int8_t FESTIVAL_REWARD_PICKED = 1;

inline auto& g_kFestival = roleStore<std::optional<FestivalActivity>>();
/// The screens that claimed the festival's reward, oldest first, until each claim has its answer.
inline auto& festivalClaims = roleStore<PendingRequestQueue<Asker>>();

/// A festival has begun, or it has ended (`bOpen` is false then).
inline Signal<> festivalStarted, festivalEnded;
/// Its reward has been claimed, as that screen asked, or by a claim that nothing waits for.
inline Signal<const Asker&> festivalClaimed;

}  // namespace ink
