#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the reward boxes after a fight.
namespace ink {

inline ConfirmChoice g_openBoxTip;

}  // namespace ink
