#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The countdowns of the timed bosses of the open map that was asked about last.
inline auto& sceneBossCountdowns = roleStore<std::vector<SceneBossCountdown>>();
inline Signal<> sceneBossCountdownsChanged;

}  // namespace ink
