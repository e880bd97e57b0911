#pragma once

#include <optional>

#include "game/state/GangWarStore.h"
#include "game/state/IntruderStore.h"

namespace ink {

// Each is absent until the server has told of its event.

enum EscapeKillState : int { ESCAPE_KILL_READY, ESCAPE_KILL_RUNNING, ESCAPE_KILL_ENDED };
inline auto& g_escapeKill = roleStore<std::optional<EventCountdown>>();

inline constexpr int ALLIANCE_SEAL_RUNNING = 1;
/// It goes with the role: another role, perhaps on another server, would otherwise start play believing in a seal event
/// that its own server never announced, until the status query of its login is answered.
inline auto& g_alliSeal_state = roleStore<std::optional<int>>();

}  // namespace ink
