#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the daily and the city task boards.
namespace ink {

inline ConfirmChoice g_addDailyTaskItemIdentify;
inline ConfirmChoice g_dailyTaskOuyuIdentify;
inline ConfirmChoice g_dailyTaskXiehouIdentify;
inline ConfirmChoice g_quickOverIdentify;
inline ConfirmChoice g_citytaskBuy;
inline ConfirmChoice g_citytaskReset;
inline ConfirmChoice g_citytasQuick;

}  // namespace ink
