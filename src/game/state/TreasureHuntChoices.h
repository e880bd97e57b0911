#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the treasure hunt.
namespace ink {

// These ask again after each login.
inline ConfirmChoice g_autoGrowBoxItemIdentify;
inline ConfirmChoice g_grow2BoxItemIdentify;
inline ConfirmChoice g_grow3BoxItemIdentify;

// These keep the player's answer until the app closes.
inline ConfirmChoice g_exitSearchInAuto{Lifetime::Run};

}  // namespace ink
