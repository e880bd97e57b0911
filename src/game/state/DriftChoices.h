#pragma once

#include "game/state/ConfirmChoice.h"

namespace ink {

/// Whether buying a paying run with gold asks first, until the next login.
inline ConfirmChoice g_addDriftTimesItemIdentify;
/// The same for calling an assassin onto the raft, and for its boost.
inline ConfirmChoice g_driftAssassinAsks, g_driftGrowAsks;

}  // namespace ink
