/*
 * Picks the animation path of the lead hero and the looks of companions from the role's current
 * state and the tables. A companion's looks follow from her feeling level, by the same lookup for
 * the player and for the viewed role.
 */
#include "game/state/HeroLooks.h"

#include "game/formulas/HeroKinds.h"
#include "game/state/FashionStore.h"
#include "game/state/HeroStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_fashion.h"

namespace ink {
namespace {

const BeautyModel* looksOf(const std::optional<BeautyRecord>& beauty) {
    return beauty ? getBeautyInfoByfeelingLevel(beauty->feeling_level) : nullptr;
}

}  // namespace

std::string getMainHeroActionPre() {
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    if (!hero) return {};

    const FashionState* worn = wornFashion();
    // A worn costume without a table row falls through to the round. Costume numbers are padded to
    // two digits and rounds are not: 3 gives "_03" here and "_3" below.
    if (const CostumeConfig* costume = worn ? g_fashion.find(worn->fashion_id) : nullptr) {
        return fmt::format("NPCModel/{}_{:02}_dj", hero->model, costume->modal);
    }
    if (g_leadHero.inner_force_round == 0) return fmt::format("NPCModel/{}_dj", hero->model);
    return fmt::format("NPCModel/{}_{}_dj", hero->model, g_leadHero.inner_force_round);
}

const BeautyModel* getbeautyModelInfo() {
    return looksOf(g_leadHero.beauty);
}

const BeautyModel* getTargetBeautyModelInfo() {
    return g_otherHeroInfo ? looksOf(g_otherHeroInfo->beauty) : nullptr;
}

}  // namespace ink
