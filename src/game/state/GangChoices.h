#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the gang.
namespace ink {

inline ConfirmChoice g_bGoldContriTip;
inline ConfirmChoice g_bMoneyContriTip;
inline ConfirmChoice g_goldXiuBu;

}  // namespace ink
