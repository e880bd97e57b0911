#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the shake reward.
namespace ink {

inline ConfirmChoice g_bShake;
inline ConfirmChoice g_bShakeStop;

}  // namespace ink
