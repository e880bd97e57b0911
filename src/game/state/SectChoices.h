#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the sect trials.
namespace ink {

inline ConfirmChoice g_enterSectsItemIdentify;
inline ConfirmChoice g_resetSectsItemIdentify;

}  // namespace ink
