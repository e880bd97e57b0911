#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/List.h"

namespace ink {

struct BuffConfig;
struct SkillConfig;

/// Money to raise a skill from `level` to `targetLevel`.
double skillLevelUpCost(const SkillConfig& skill, int level, int targetLevel);

/// The money of one level step from `level`, as the skill tab shows it.
double skillStepCost(const SkillConfig& skill, int level);

/// The book that teaches a skill, by its item model. None for a skill that no book teaches, such as a hero's own.
std::optional<int> bookTeaching(int skillId);

/// The quality that a skill is shown in.
int skillQuality(int skillId);

/// A description with its first three "{base}{step}{}" replaced by their values at a level.
std::string skillDescriptionAt(std::string_view description, int level);

/// The chance that the sub-skill in `slot` (1 to 3) acts. `stones` holds each slot's stone, or 0.
double subSkillProbability(int masterSkillId, int slot, const List<int>& stones);

/// The stone that an exchange group offers for a slot at a level.
int exchangeStoneId(int group, int slot, int level);

/// The description of a pet's skill with its damage filled in.
std::string petSkillDescription(const SkillConfig& skill, int totalSkillLevel);

/// A line for each placeholder of a buff's description, with its value at a skill level.
std::vector<std::string> buffDescriptionLines(const BuffConfig& buff, int skillLevel);

}  // namespace ink
