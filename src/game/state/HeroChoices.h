#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of recruiting, upgrading and inheritance.
namespace ink {

// These ask again after each login.
inline ConfirmChoice g_inherit_gold;
inline ConfirmChoice g_inherit_normal;
inline ConfirmChoice g_upgradeHero_card;
inline ConfirmChoice g_upgradeHero_gold;

// These keep the player's answer until the app closes.
inline ConfirmChoice g_invite_hero{Lifetime::Run};

}  // namespace ink
