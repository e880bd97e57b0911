#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the travel board.
namespace ink {

// These keep the player's answer until the app closes.
inline ConfirmChoice g_bTravelDig{Lifetime::Run};
inline ConfirmChoice g_bTravelAddAction{Lifetime::Run};

}  // namespace ink
