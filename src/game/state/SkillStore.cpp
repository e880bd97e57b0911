#include "game/state/SkillStore.h"

#include <algorithm>
#include <utility>

#include "game/state/ScrollStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_subSkill.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr std::int8_t FIRST_SKILL_SLOT = 1;

bool hasSlots(const LearntSkill& skill) {
    return std::ranges::any_of(subSkillInfo, [&](const SubSkillSlots& slots) {
        return slots.heroID == skill.hero_id && slots.skillID == skill.model_id;
    });
}

}  // namespace

LearntSkill* findLearntSkill(int heroId, int skillId) {
    const auto found = std::ranges::find_if(
        allSkillInfo, [&](const LearntSkill& skill) { return skill.hero_id == heroId && skill.model_id == skillId; });
    return found == allSkillInfo.end() ? nullptr : &*found;
}

bool isHaveSubskill(int skillId) {
    return g_subSkill.find(skillId) != nullptr;
}

void learnInnateSkill(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    if (!hero || hero->skill_id == 0) return;
    allSkillInfo.push_back({.model_id = hero->skill_id,
                            .hero_id = heroId,
                            .pos = FIRST_SKILL_SLOT,
                            .learn_time = static_cast<std::int32_t>(Clock::seconds())});
}

void openSubSkillSlots(int heroId) {
    for (const LearntSkill& skill : allSkillInfo) {
        if (skill.hero_id != heroId || !isHaveSubskill(skill.model_id) || hasSlots(skill)) continue;
        subSkillInfo.push_back({.heroID = heroId, .skillID = skill.model_id});
    }
}

void returnSlottedScrolls(int heroId) {
    for (SubSkillSlots& slots : subSkillInfo) {
        if (slots.heroID != heroId) continue;
        for (const SlottedScroll& scroll : slots.sub_info) addScrolls({scroll.modelID, 1});
        slots.sub_info.clear();
    }
}

bool swapSubSkillScrolls(const ScrollReplace& replace) {
    const auto slotsOf = [&replace](int skillId) {
        const auto found = std::ranges::find_if(subSkillInfo, [&](const SubSkillSlots& slots) {
            return slots.heroID == replace.heroId && slots.skillID == skillId;
        });
        return found == subSkillInfo.end() ? nullptr : &*found;
    };
    SubSkillSlots* placed = slotsOf(replace.placedSkill);
    SubSkillSlots* displaced = slotsOf(replace.displacedSkill);
    if (!placed || !displaced) return false;
    std::swap(placed->sub_info, displaced->sub_info);
    return true;
}

void bookScrollReplace(bool succeeded) {
    if (skillRequests.replaces.empty()) return;
    const ScrollReplace replace = skillRequests.replaces.front();
    skillRequests.replaces.pop_front();
    if (succeeded) swapSubSkillScrolls(replace);
}

}  // namespace ink
