#pragma once

#include <string>

namespace ink {

struct GodWeaponConfig;

// What the playback works out for itself

/// The battle figure of any model: its id with "102" for the first three digits.
std::string battleModelId(std::string modelId);
/// The same for the companion, whose table names her walking figure.
std::string beautyBattleModelId(std::string walkingModelId);
/// The key of a pet's skill list that a skill level has reached.
int petSkillKey(int skillLevel);
int godWeaponLevelByExp(const GodWeaponConfig& weapon, int exp);
/// The animation of a grade byte, which holds two scores of four bits.
std::string estimateFight(int value);

}  // namespace ink
