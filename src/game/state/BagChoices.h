#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the bag.
namespace ink {

inline ConfirmChoice g_addPositionTip;

}  // namespace ink
