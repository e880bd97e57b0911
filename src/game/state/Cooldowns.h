#pragma once

#include <map>

#include "game/protocol/protocol_s2c.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The server's cooldowns by id.
inline auto& allCDTime = roleStore<std::map<int, CDTimeItem>>();
inline Signal<> cooldownsChanged;
/// The server has answered a request to clear the cooldown of that id, and said whether it has.
inline Signal<int, bool> cooldownClearAnswered;

/// The seconds left; 0 when the cooldown is over or unknown.
int cooldownLeft(int id);
/// Starts the cooldown anew, from now.
void setCooldown(int id, int seconds);

}  // namespace ink
