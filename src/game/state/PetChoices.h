#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of pets and fishing.
namespace ink {

inline ConfirmChoice g_avtiveSuitTip;
inline ConfirmChoice g_batchBuyBaitTip;
inline ConfirmChoice g_buyBaitTip;
inline ConfirmChoice g_fastFishTip;

}  // namespace ink
