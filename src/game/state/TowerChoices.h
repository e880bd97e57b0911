#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the tower and its hang-up.
namespace ink {

inline ConfirmChoice g_buyTowerAtkTimeTip;
inline ConfirmChoice g_resetTowerEnemyTip;
inline ConfirmChoice g_stopTowerHangup;
inline ConfirmChoice g_towerHangUpCleanCD;
inline ConfirmChoice g_towerHangUpResetCostGold;

}  // namespace ink
