#pragma once

#include <map>

#include "game/state/Store.h"

namespace ink {

struct CombatPetInfo {
    int pet_count{};
    /// 0 while no pet is in use.
    int used_pet_id{};
    /// The levels of the pet in use and of its halo.
    int lvl{}, halo_lvl{};
};

inline auto& g_petInfo = roleStore<CombatPetInfo>();

struct PetSuitCollection {
    /// Levels by suit id.
    std::map<int, int> own_pet_suits;
};

inline auto& g_petSuitInfo = roleStore<PetSuitCollection>();

}  // namespace ink
