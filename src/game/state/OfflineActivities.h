#pragma once

#include "game/state/Store.h"

/// What went on while the player was away, and is taken up in the first scene.
namespace ink {

inline auto& g_bookshouseHangUp = roleStore<bool>();
inline auto& g_isOfflineFish = roleStore<bool>();
inline auto& g_isOfflineSect = roleStore<bool>();

}  // namespace ink
