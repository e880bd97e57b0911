#pragma once

#include <map>

#include "game/formulas/Attributes.h"
#include "game/formulas/pets.h"

namespace ink {

struct OtherPlayerHeroes;

/// The owned suits' levels by suit id; every owned suit counts, worn or not.
std::map<int, int> ownPetSuitLevels();

/// What the own pet adds to the heroes: the fruits raise the pet's base values only, and the suits come on top.
PetBattleAttributes getPetPro();
/// The same for the pet of a player whose heroes are viewed. His pet's level is not sent, so its own speed is left out.
PetBattleAttributes getOtherHeroPetPro(const OtherPlayerHeroes& player);

/// What the pet screen shows of the own pet: there the fruits raise the base values and the suits together, so the
/// numbers differ from those the heroes get. The speed is the pet's own, the suits' and the fruits'.
PetBattleAttributes petPanelSums();

}  // namespace ink
