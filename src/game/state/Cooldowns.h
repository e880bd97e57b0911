#pragma once

#include <map>

#include "game/protocol/protocol_s2c.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The server's cooldowns by id.
inline auto& allCDTime = roleStore<std::map<int, CDTimeItem>>();
inline Signal<> cooldownsChanged;
/// The server has answered a request to clear the cooldown of that id, and said whether it has.
inline Signal<int, bool> cooldownClearAnswered;

/// A clearing sent and not answered yet, with the screen that asked: its answer tells the player only there.
struct CooldownClearAsked {
    int cd_id{};
    Asker asker;
};
/// The arena, the boss ladder, the estate draw and the wing each clear their own cooldown; the server answers every
/// clearing, a refusal too, and each answer names its cooldown.
inline auto& cooldownClearsAsked = roleStore<PendingRequestQueue<CooldownClearAsked>>();

/// Books a clearing of that cooldown that the screen is about to send.
void askCooldownClear(int id, Asker asker);

/// The seconds left; 0 when the cooldown is over or unknown.
int cooldownLeft(int id);
/// Starts the cooldown anew, from now.
void setCooldown(int id, int seconds);

}  // namespace ink
