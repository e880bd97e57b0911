#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the growth fund.
namespace ink {

inline ConfirmChoice g_fundBuy;

}  // namespace ink
