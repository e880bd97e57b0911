#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of sub-skills.
namespace ink {

inline ConfirmChoice g_sell_subskillStone;

}  // namespace ink
