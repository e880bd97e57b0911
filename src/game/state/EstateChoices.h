#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the estate.
namespace ink {

inline ConfirmChoice g_bSlaveryGoldActivity;
inline ConfirmChoice g_bWingPractice;
inline ConfirmChoice g_estateRewardByGold;
inline ConfirmChoice g_killEstateRewardCD;
inline ConfirmChoice g_killWorkshopProduceCD;
inline ConfirmChoice g_mainRewardByGold;
inline ConfirmChoice g_upgradEstateByGold;
inline ConfirmChoice g_workshopLevelupByGold;

}  // namespace ink
