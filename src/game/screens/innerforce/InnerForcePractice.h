#pragma once

#include <functional>

#include "game/protocol/protocol_c2s_innerforce.h"

namespace ink {

class Owner;

/// Checks `count` practices of a kind and sends them behind the busy indicator. Gold asks first, unless the player
/// has said not to; the question ends with `asker`. `whileAsked` hears true when the question opens and false when it
/// is answered, either way.
void practiseInnerForce(Owner& asker, PracticeKind kind, int count, const std::function<void(bool)>& whileAsked = {});

}  // namespace ink
