#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the world map.
namespace ink {

inline ConfirmChoice g_enterInstTip;

}  // namespace ink
