#pragma once

#include "game/protocol/protocol_c2s_innerforce.h"

namespace ink {

class Owner;

/// Checks `count` practices of a kind and sends them behind the busy indicator. Gold asks first, unless the player
/// has said not to; the question ends with `asker`.
void practiseInnerForce(const Owner& asker, PracticeKind kind, int count);

}  // namespace ink
