#pragma once

#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The gift codes sent and not answered yet, oldest first, each by the number of the panel that sent it.
inline auto& giftCodeAskers = roleStore<PendingRequestQueue<int>>();
/// A code has been redeemed and paid; the number is that of the panel that sent it.
inline Signal<int> giftCodeRedeemed;

}  // namespace ink
