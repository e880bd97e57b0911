#pragma once

#include "game/formulas/Attributes.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// What the role's training slot gives the hero that it trains; nothing for a hero in none.
AttrMap trainingGainsOf(Role& role, int heroId);
/// A hero who takes another's place, as an upgraded form does, trains in his slot, which keeps its progress.
void passTrainingSlot(Role& role, int fromHero, int toHero);

}  // namespace ink::sandbox
