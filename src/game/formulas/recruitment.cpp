/*
 * Decides how many heroes may fight, who can be recruited and which fate groups give their
 * bonuses. The caller passes in the role's progress and a test for owned heroes, while the tables
 * supply the conditions. Group checks follow a hero's upgrades through upgradeOf, where 0 marks
 * the end of the chain.
 */
#include "game/formulas/recruitment.h"

#include <algorithm>

#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "game/tables/xml_rulecfg.h"

namespace ink {

namespace {

constexpr int BASIC_FIGHTING_HEROES = 3;

int upgradeOf(int heroId) {
    const int* next = g_hero_upgrade.find(heroId);
    return next ? *next : 0;
}

}  // namespace

int fightingHeroLimit(const RoleProgress& role, double prestige) {
    int limit = BASIC_FIGHTING_HEROES;
    for (const HeroFormatRule& rule : g_rulecfg->module.heroformat) {
        const bool isFarEnough = role.level >= rule.level && role.quest.isAtOrAfterTask({rule.chapterid, rule.taskid});
        // The last rule that is met wins, even over a higher value before it, so the table's order
        // matters. Level may equal the rule's, but prestige must exceed it.
        if (isFarEnough && prestige > rule.prestige) limit = rule.value;
    }
    return limit;
}

bool canBeRecruited(const HeroConfig& hero, const QuestPosition& quest, double prestige) {
    const HeroCondition* story = hero.condition.find(HeroConditionType::Quest);
    const HeroCondition* fame = hero.condition.find(HeroConditionType::Prestige);
    const QuestPosition gate = story ? QuestPosition{story->chapter, story->task} : QuestPosition{};
    const int neededPrestige = fame ? fame->value : 0;
    // A missing condition takes its default value; when both are at the default, the hero is not
    // on offer at all.
    if (neededPrestige == 0 && gate == QuestPosition{}) return false;
    return prestige >= neededPrestige && quest.isAfterTask(gate);
}

bool isUpgradedForm(int heroId) {
    return heroId != 0 && std::ranges::any_of(g_hero_upgrade, [&](const auto& row) { return row.second == heroId; });
}

bool isGroupComplete(const CompanionGroup& group, const std::function<bool(int heroId)>& isRecruited,
                     int upgradeSteps) {
    return std::ranges::all_of(group.conditions, [&](int heroId) {
        // Step 0 tests the hero itself, so 2 upgrade steps try up to three forms. A group without
        // heroes counts as complete.
        for (int step = 0; step <= upgradeSteps && heroId != 0; ++step, heroId = upgradeOf(heroId)) {
            if (isRecruited(heroId)) return true;
        }
        return false;
    });
}

AttrMap completeGroupsGains(const std::function<bool(int heroId)>& isInRoster) {
    AttrMap sum;
    for (const auto& [godId, god] : g_herogroup) {
        for (const CompanionGroup& group : god.groups) {
            if (isGroupComplete(group, isInRoster)) addAttrs(sum, group.attries);
        }
    }
    return sum;
}

}  // namespace ink
