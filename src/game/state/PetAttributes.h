#pragma once

#include <map>

#include "game/formulas/Attributes.h"

namespace ink {

struct OtherPlayerHeroes;

/// What a combat pet adds to its owner's side. All is 0 without a pet.
struct PetBattleAttributes {
    double speed{};
    /// The extra skill levels that the owned suits grant.
    int lvl{};
    /// Attack (0), defence (2), life (4), and any other attribute that a suit carries.
    AttrMap attributes;
};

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
