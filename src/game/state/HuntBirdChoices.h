#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the bird hunt. They keep the player's answer until the app closes.
namespace ink {

/// Before the whole flock is shot down for gold.
inline ConfirmChoice g_bArrowsShoot{Lifetime::Run};
/// Before the next flock is called for gold.
inline ConfirmChoice g_bBuyBery{Lifetime::Run};
/// Before stones are exchanged in the hunt's shop; the market's choice is another one.
inline ConfirmChoice g_huntBirdMarketBuy{Lifetime::Run};

}  // namespace ink
