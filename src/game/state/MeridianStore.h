#pragma once

#include "game/protocol/protocol_s2c_meridian.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Those of the hero that was asked for last.
inline auto& meridians = roleStore<MeridianState>();
inline Signal<> meridiansChanged;

}  // namespace ink
