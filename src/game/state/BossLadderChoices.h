#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the boss ladder.
namespace ink {

inline ConfirmChoice g_acivateItemIdentify;
inline ConfirmChoice g_buyBossItemIdentify;
inline ConfirmChoice g_removeCDItemIdentify;

}  // namespace ink
