#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "game/state/Store.h"

namespace ink {

struct LearntSkill {
    std::int32_t model_id{}, hero_id{};
    /// A bit for each slot that holds it; 0 while it is in none.
    std::int8_t pos{};
    std::int32_t level = 1;
    std::int32_t learn_time{};
};

/// A dismissed hero keeps its rows.
inline auto& allSkillInfo = roleStore<std::vector<LearntSkill>>();

struct SlottedScroll {
    std::int32_t index{}, modelID{};
};

/// The scrolls in one hero's skill.
struct SubSkillSlots {
    std::int32_t heroID{}, skillID{};
    std::vector<SlottedScroll> sub_info;
};

inline auto& subSkillInfo = roleStore<std::vector<SubSkillSlots>>();

/// Null when the hero has not learnt the skill.
LearntSkill* findLearntSkill(int heroId, int skillId);
bool isHaveSubskill(int skillId);

/// Gives a hero who has just joined its own skill, in the first slot.
void learnInnateSkill(int heroId);
/// Adds empty slots for each of the hero's skills that has sub-skills and no slots yet.
void openSubSkillSlots(int heroId);
/// Empties the hero's slots into the scroll store.
void returnSlottedScrolls(int heroId);

/// A skill placed over another that carries scrolls: the two swap scrolls once the server agrees.
struct ScrollReplace {
    std::int32_t heroId{}, placedSkill{}, displacedSkill{};
};

/// Requests whose replies name no skill, oldest first: each reply answers the front one.
struct SkillRequests {
    std::deque<ScrollReplace> replaces;
};

inline auto& skillRequests = roleStore<SkillRequests>();

/// Swaps the filled scroll slots of a hero's two skills. Only when both skills have slot rows; gives whether it did.
bool swapSubSkillScrolls(const ScrollReplace& replace);
/// Books the reply to the oldest scroll replace: on success its two skills swap their scrolls.
void bookScrollReplace(bool succeeded);

}  // namespace ink
