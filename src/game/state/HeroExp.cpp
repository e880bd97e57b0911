/*
 * Changes the level and experience of roster heroes, by adding gains or by overwriting both
 * values. Each route edits allHeros in place, copies the lead hero's result into g_leadHero on the
 * way, and emits heroesChanged once at the end. leadExpChanged therefore goes out before
 * heroesChanged, while later heroes of the same list may still hold their old values.
 */
#include <algorithm>
#include <utility>

#include "game/state/HeroStore.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_exp.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void mirrorInLeadRole(const OwnedHero& hero, int oldLevel, bool hasNewLevel) {
    g_leadHero.level = hero.level;
    g_leadHero.exp_cur = hero.exp;
    g_leadHero.exp_upgrade = expToNextLevel(hero.level);
    leadExpChanged.emit(hasNewLevel, oldLevel);
}

void addExp(int heroId, int gain) {
    OwnedHero* hero = findOwnedHero(heroId);
    if (!hero || isHeroBeauty(heroId) || gain <= 0) return;

    const int levelBefore = hero->level;
    hero->exp = saturatingAdd(hero->exp, gain);
    int need = expToNextLevel(hero->level);
    // The body pays the old level's need before the step raises the level. With needs of 100 and
    // then 150, 260 points become 160, then 10, two levels higher. A need of 0 marks the top level
    // and ends the loop.
    for (; need != 0 && need <= hero->exp; need = expToNextLevel(++hero->level)) hero->exp -= need;
    if (need == 0) hero->exp = 0;

    // The old level is passed by value, so it survives the overwrite of g_leadHero.level inside
    // the call.
    if (heroId == g_leadHero.hero_id) mirrorInLeadRole(*hero, g_leadHero.level, hero->level != levelBefore);
}

/// Each hero of the roster, in roster order, takes the first values the list gives for it.
void setCurrentValues(const std::vector<RewardHeroExp>& currents) {
    for (OwnedHero& hero : allHeros) {
        const auto current = std::ranges::find(currents, hero.id, &RewardHeroExp::hero_id);
        if (current == currents.end()) continue;

        const int levelBefore = std::exchange(hero.level, current->lvl);
        hero.exp = current->exp;
        if (hero.id == g_leadHero.hero_id) mirrorInLeadRole(hero, levelBefore, hero.level != levelBefore);
    }
}

// Covers the whole roster, not just the heroes that gained. It has to follow all gains, because
// the lead may rise through the same list and so raise the limit.
void holdHeroesToLeadLevel() {
    for (OwnedHero& hero : allHeros) {
        if (hero.id == g_leadHero.hero_id || hero.level <= g_leadHero.level) continue;
        hero.level = g_leadHero.level;
        // One point short of the lead's next level; at the top level, where the lead needs none, no experience at all
        // rather than a count below zero.
        hero.exp = std::max(g_leadHero.exp_upgrade, 1) - 1;
    }
}

}  // namespace

void updateHeroExp(int heroId, int exp) {
    addExp(heroId, exp);
    heroesChanged.emit();
}

void updateHerosExp(const std::vector<RewardHeroExp>& heroes, HeroExpForm form) {
    if (heroes.empty()) return;
    if (form == HeroExpForm::CurrentValues) {
        setCurrentValues(heroes);
    } else {
        for (const RewardHeroExp& gain : heroes) addExp(gain.hero_id, gain.exp);
        holdHeroesToLeadLevel();
    }
    heroesChanged.emit();
}

void updateAllHerosAddExp(int exp) {
    std::vector<RewardHeroExp> gains;
    for (const OwnedHero& hero : allHeros) {
        if (hero.recruited && hero.isInFormation()) gains.push_back({hero.id, exp});
    }
    // With nobody in formation the list is empty, and the call returns without a signal.
    updateHerosExp(gains, HeroExpForm::Gains);
}

}  // namespace ink
