#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the mine battle.
namespace ink {

inline ConfirmChoice g_killMineReviveCD;
inline ConfirmChoice g_mineReEntryCdTip;

}  // namespace ink
