#pragma once

#include <array>
#include <optional>

#include "game/protocol/protocol_s2c_fish.h"
#include "game/tables/xml_combatPet.h"
#include "sandbox/Belongings.h"

namespace ink::sandbox {

/// The reward suit that the veteran has raised part-way.
inline constexpr int VETERAN_RAISED_SUIT = 10027;
/// The reward suits that the first rare treasure asks for, besides items that the veteran holds.
inline constexpr std::array<int, 2> VETERAN_FIRST_CALL_NEEDS{10001, 10002};
/// The called suit that the veteran owns already.
inline constexpr int VETERAN_CALLED_SUIT = 20006;

/// The role's pet, its suits and its fishing. The veteran's pet is part-way up, wears nothing, and owns a bought suit,
/// reward suits (one raised part-way, and the two that the first rare treasure asks for) and one called suit; a new
/// role hatches its pet from an egg. No offline fishing waits unless a test sets it,
/// since it opens the fishing screen over the first scene.
struct PetYard {
    explicit PetYard(Role& role) {
        if (!role.isVeteran()) return;
        pet = PetInfo{.pet_id = COMBAT_PET_ID,
                      .pet_lvl = VETERAN_PET_LEVEL,
                      .pet_exp = 40,
                      .skill_lvl = 21,
                      .skill_exp = 30,
                      .halo_lvl = 5,
                      .halo_exp = 20};
        suits.own_pet_suits = {{.suit_id = 1, .suit_lvl = 0},
                               {.suit_id = VETERAN_RAISED_SUIT, .suit_lvl = 2},
                               {.suit_id = VETERAN_FIRST_CALL_NEEDS[0], .suit_lvl = 1},
                               {.suit_id = VETERAN_FIRST_CALL_NEEDS[1], .suit_lvl = 1},
                               {.suit_id = VETERAN_CALLED_SUIT, .suit_lvl = 0}};
    }

    std::optional<PetInfo> pet;
    PetSuitCollection suits;
    std::optional<int> offlineCatchesLeft;

    /// The run of fishing that goes on, and the bait it uses.
    bool fishing = false, continuous = false;
    int bait = 0;
    /// Each run has its own number, so that a stopped run's catches never come.
    int run = 0;
    /// The catches that the run still makes, for one that resumes the offline fishing; none for a run that goes on
    /// while bait is left. And the catches made, which take each bait's fish in turn.
    std::optional<int> catchesLeft;
    int catches = 0;
};

}  // namespace ink::sandbox
