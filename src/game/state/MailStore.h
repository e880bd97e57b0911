#pragma once

#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline auto& g_bHasUnreadMail = roleStore<bool>();
inline Signal<> unreadMailChanged;

}  // namespace ink
