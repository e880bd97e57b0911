#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of crystal digging.
namespace ink {

inline ConfirmChoice g_bDig;
inline ConfirmChoice g_bGoldIdentify;
inline ConfirmChoice g_bItemIdentify;

}  // namespace ink
