#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the book house.
namespace ink {

inline ConfirmChoice g_bAdvanceLot;
inline ConfirmChoice g_bNormalLot;

}  // namespace ink
