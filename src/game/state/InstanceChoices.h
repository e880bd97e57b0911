#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of instances and their hang-up.
namespace ink {

inline ConfirmChoice g_hangUpCleanCDTip;

}  // namespace ink
