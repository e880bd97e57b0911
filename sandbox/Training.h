#pragma once

#include "game/formulas/Attributes.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// What the role's training slot gives the hero that it trains; nothing for a hero in none.
AttrMap trainingGainsOf(Role& role, int heroId);

}  // namespace ink::sandbox
