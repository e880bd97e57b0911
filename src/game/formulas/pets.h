#pragma once

#include "game/formulas/Attributes.h"
#include "game/formulas/heroExperience.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_pet_suit.h"

namespace ink {

inline constexpr int PET_LEVELS_PER_STAGE = 10;

/// The row of the one pet that a player can own.
const CombatPetConfig& combatPetConfig();

/// The evolution stage, from 1: the position in the pet's lists of figures and names. Level 0 is stage 0, which has
/// no entry in those lists.
int petStage(int petLevel);

int petSkillId(int skillLevel);

/// What suits and fruits add to the pet.
struct PetBonus {
    double speed{};
    int skillLevels{};
    AttrMap attributes;
};

/// A suit without upgrades counts once at any level.
PetBonus petSuitBonus(const PetSuitConfig& suit, int suitLevel);

/// The sum over the owned suits, given as levels by suit id.
PetBonus petSuitsBonus(const std::map<int, int>& suitLevels);

/// What reaching a suit level adds; level 1 is obtaining the suit.
AttrMap petSuitLevelUpGains(const PetSuitConfig& suit, int newLevel);

bool canRaisePetSuit(const PetSuitConfig& suit, int suitLevel);

/// What the fruits used add to one attribute: percents of the base and values, by the number eaten of each.
UseGain petFruitGain(const std::map<int, int>& fruits, int attribute);
/// Each kind of fruit eaten adds its speed once.
double fruitSpeed(const std::map<int, int>& fruits);

/// The pet's own speed with that of the fruits used, which are given as uses by item model.
/// Each kind of fruit counts once, however many were eaten.
double petSpeed(int petLevel, const std::map<int, int>& fruits = {});

/// The attack, defence and life that the halo gives to the heroes, raised by the fruits used.
AttrMap petHaloGains(int haloLevel, const std::map<int, int>& fruits = {});

/// What a combat pet adds to its owner's side. All is 0 without a pet.
struct PetBattleAttributes {
    double speed{};
    /// The extra skill levels that the owned suits grant.
    int lvl{};
    /// Attack (0), defence (2), life (4), and any other attribute that a suit carries.
    AttrMap attributes;
};

/// What a pet adds to the heroes: the fruits raise the pet's base values only, and the suits come on top. `speed` is
/// the pet's own with the fruits'.
PetBattleAttributes petBattleGains(const std::map<int, int>& suitLevels, int haloLevel, double speed,
                                   const std::map<int, int>& fruits);

/// Adds experience on a list of needs by level. A total that equals a need does not yet raise the level. A gain that
/// would lead past the highest level ends there, with the experience that was held before it.
LevelAndExp replayExperience(LevelAndExp now, int gain, const List<int>& needs);

/// The level within the pet's stage: 1 to 10, and 0 for level 0.
int petLevelInStage(int petLevel);

/// What one bait costs, by its position in `g_bait`. The discount applies to the gold baits.
double baitPrice(int position, double discount);

}  // namespace ink
