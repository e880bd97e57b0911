#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the arena and its prestige exchange.
namespace ink {

inline ConfirmChoice g_buyArenaTimesTip;
inline ConfirmChoice g_killArenaPKCDTip;
inline ConfirmChoice g_prestigeExchange;

}  // namespace ink
