#pragma once

#include "game/state/Destination.h"

namespace ink {

/// The one way to each feature, for every shortcut in the game. The feature applies its own conditions.
void goTo(Destination destination);

/// The sect trials cannot be entered from within. Tells the player so.
bool refusesEntry(Destination destination);

}  // namespace ink
