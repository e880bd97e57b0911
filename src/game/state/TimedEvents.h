#pragma once

#include <optional>

#include "game/state/GangWarStore.h"
#include "game/state/IntruderStore.h"

namespace ink {

// Each is absent until the server has told of its event.

enum EscapeKillState : int { ESCAPE_KILL_READY, ESCAPE_KILL_RUNNING, ESCAPE_KILL_ENDED };
inline auto& g_escapeKill = roleStore<std::optional<EventCountdown>>();

inline constexpr int ALLIANCE_SEAL_RUNNING = 1;
inline auto& g_alliSeal_state = roleStore<std::optional<int>>();

}  // namespace ink
