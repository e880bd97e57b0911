#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of suit stones.
namespace ink {

inline ConfirmChoice g_suitInlay_money;
inline ConfirmChoice g_suitRemove_money;

}  // namespace ink
