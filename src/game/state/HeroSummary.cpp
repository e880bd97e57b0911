/*
 * Builds the short description of a hero for lists and tips, and the path of its idle animation. A
 * summary starts from the tables, then takes level and formation from the roster or the viewed
 * record, and last the role's own name and colour. The three animation functions fall back on one
 * another, from costume to round to the bare model.
 */
#include "game/state/HeroSummary.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/HeroLooks.h"
#include "game/state/HeroStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_herobeauty.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

// The hero's row is read first, so that the companion's own head and party can replace the row's
// values. Her name and colour stay those of the row.
HeroSummary configuredSummary(int heroId, const std::optional<BeautyRecord>& beauty) {
    HeroSummary summary{.id = heroId};
    if (const HeroConfig* hero = g_heroes.find(heroId)) {
        summary.head = hero->head;
        summary.name = hero->name;
        summary.nameColor = qualityColor(hero->quality);
        summary.party = hero->party;
    }
    if (isHeroBeauty(heroId) && beauty) {
        // If the feeling level has no looks, the head from the table remains.
        if (const BeautyModel* looks = getBeautyInfoByfeelingLevel(beauty->feeling_level)) summary.head = looks->headID;
        summary.party = beauty->wuge;
    }
    return summary;
}

}  // namespace

HeroSummary summarizeHero(int heroId) {
    HeroSummary summary = configuredSummary(heroId, g_leadHero.beauty);
    summary.level = getHeroLevel(heroId);
    summary.fights = isHeroFight(heroId);
    summary.isUpgraded = isHeroHaveBeenUpgrade(heroId);
    // Comes after the table values, since it replaces the name and colour found there.
    if (heroId == g_leadHero.hero_id) {
        summary.name = g_leadHero.rolename;
        summary.nameColor = colorByInnerLevel(g_leadHero.inner_force_lvl);
    }
    return summary;
}

// A hero missing from the record keeps level 1 and counts as not fighting. isUpgraded is not
// filled in here and stays false.
HeroSummary summarizeTargetHero(const OtherPlayerHeroes& player, int heroId) {
    HeroSummary summary = configuredSummary(heroId, player.beauty);
    const auto hero = std::ranges::find(player.heroes, heroId, &OtherPlayerHero::hero_id);
    if (hero != player.heroes.end()) {
        summary.level = hero->lvl;
        summary.fights = hero->pos != NOT_IN_FORMATION;
    }
    if (heroId == ownCharacterOf(player)) {
        summary.name = player.charac_name;
        summary.nameColor = colorByInnerLevel(player.innerforce_lvl);
    }
    return summary;
}

// The fallback of 1 lets callers work out sums and summaries for heroes outside the roster.
int getHeroLevel(int heroId) {
    const OwnedHero* hero = findOwnedHero(heroId);
    return hero ? hero->level : 1;
}

std::string describeParties(int mask) {
    // The caption is followed by the names as they come, each after its blank, and by no colon: "武学 刚猛",
    // "Võ học Cương mãnh".
    return joinWords({commonText("recurite.kunfu.character"), getPartyNameString(getPartyrestrictArray(mask))});
}

std::string heroIdleAnimation(int heroId) {
    return heroId == g_leadHero.hero_id ? getMainHeroActionPre() : plainIdleAnimation(heroId);
}

std::string roundIdleAnimation(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    // The round belongs to the role, so just the lead hero shows it: round 2 gives "NPCModel/",
    // the model and "_2_dj", even while a costume is worn.
    if (!hero || heroId != g_leadHero.hero_id || g_leadHero.inner_force_round == 0) return plainIdleAnimation(heroId);
    return fmt::format("NPCModel/{}_{}_dj", hero->model, g_leadHero.inner_force_round);
}

std::string plainIdleAnimation(int heroId) {
    // When the companion has no record or no looks, the pointer is null and her row in the hero
    // table is used instead.
    if (const BeautyModel* looks = isHeroBeauty(heroId) ? getbeautyModelInfo() : nullptr) {
        // Her record names the model that walks; the one that fights differs by its prefix.
        return fmt::format("NPCModel/{}_dj", replaceAll(looks->modelID, "1010", "1020"));
    }
    const HeroConfig* hero = g_heroes.find(heroId);
    return hero ? fmt::format("NPCModel/{}_dj", hero->model) : std::string();
}

}  // namespace ink
