#pragma once

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The names and numbers sent for the real-name check and not answered yet, oldest first, each by the form that sent
/// it.
inline auto& realNameAskers = roleStore<PendingRequestQueue<Asker>>();
/// The server verified (true) or refused the name and number that this form sent, while it still waited for the answer.
inline Signal<const Asker&, bool> realNameAnswered;

}  // namespace ink
