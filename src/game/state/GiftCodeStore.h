#pragma once

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The gift codes sent and not answered yet, oldest first, each by the panel that sent it.
inline auto& giftCodeAskers = roleStore<PendingRequestQueue<Asker>>();
/// A code has been redeemed and paid, sent by that panel while the player waited; nobody once he gave up waiting.
inline Signal<const Asker&> giftCodeRedeemed;

}  // namespace ink
