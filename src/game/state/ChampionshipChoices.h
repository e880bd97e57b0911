#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the championship and the elite ladder.
namespace ink {

inline ConfirmChoice g_buyWorshipTip;
inline ConfirmChoice g_clearChampionUploadCD;

}  // namespace ink
