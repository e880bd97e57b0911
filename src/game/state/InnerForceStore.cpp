/*
 * Works out what inner force practice costs and yields, and whether a batch can be made now. Each
 * call reads the lead hero, the held items and the gold afresh and changes none of them. Gold
 * prices start from the practice count in the shared inner force state, so they follow the count
 * last booked there.
 */
#include "game/state/InnerForceStore.h"

#include <algorithm>

#include "game/formulas/config.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_vip.h"

namespace ink {
namespace {

double priceAt(std::int64_t made, std::int64_t count) {
    return calcInnerforceCostTotal(made, count, g_goldconfig.at(INNER_FORCE_STEP_PRICE),
                                   g_goldconfig.at(INNER_FORCE_MAX_PRICE));
}

}  // namespace

InnerForceAttributes getInnerForcePropertySumValue() {
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    if (!hero) return {};

    // Assigned by item id, so a second entry for the same pill would replace the first, not add to
    // it.
    UsesByItem pills;
    for (const ItemUseLimit& pill : g_leadHero.xisui) pills[pill.item_id] = usesMade(pill.item_id, pill.count_limit);
    return innerForceAttributes(*hero, g_leadHero.inner_force_round, g_leadHero.inner_force_lvl, pills);
}

int getNeedExperienceFromXML(int level) {
    const InnerForceLevel* row = findInnerForceLevel(g_leadHero.inner_force_round, level);
    return row ? row->exp : 0;
}

// Going from level 3 to 5 adds the rows of 3 and 4. A new level at or below the old one gives 0.
double getNeedInnerForceExperiencebyLevel(int originLevel, int newLevel) {
    double need = 0;
    // Past the top level no row needs anything, so a wild level from a reply costs no more than the round.
    for (int level = std::max(originLevel, 0); level < std::min(newLevel, INNER_FORCE_TOP_LEVEL); ++level)
        need += getNeedExperienceFromXML(level);
    return need;
}

double goldPracticeTotal(std::int64_t count) {
    return priceAt(innerForce.times, count);
}

// Buys one at a time from a copy of the gold, as each practice made can move the next price. With
// 100 gold and prices of 30, 40 and 50 it stops at 2, with 30 left over.
int mostAffordableGoldPractices() {
    double gold = g_leadHero.golds;
    int count = 0;
    while (gold > 0 && count < MAX_COUNT_GOLD) {
        const double price = priceAt(innerForce.times + count, 1);
        if (gold < price) break;
        gold -= price;
        ++count;
    }
    return count;
}

int mostPillPractices() {
    return std::min(getCurrentItemCount(INNER_FORCE_ITEM), MAX_COUNT_MEDICINE);
}

bool isFunctionOpenByVipLevel(int vipLevel) {
    return vipPrivilegeAt(vipLevel, VipPrivilege::InnerForceWithGold) == 1;
}

// The first check that fails names the tip: top level, then role level, then payment. A count of 0
// or less gets the same tip as a shortage.
std::optional<std::string_view> practiceRefusal(PracticeKind kind, int count) {
    const std::optional<int> roleLevelNeeded =
        roleLevelForNextInnerForce(g_leadHero.inner_force_round, g_leadHero.inner_force_lvl);
    if (!roleLevelNeeded) return "innerforce.tip.maxlevel";
    // Below the role level that the next level needs, practice goes on until the level is full.
    if (g_leadHero.level < *roleLevelNeeded &&
        g_leadHero.inner_force_exp >= getNeedExperienceFromXML(g_leadHero.inner_force_lvl)) {
        return "innerforce.tip.roleLimit";
    }
    if (kind == PracticeKind::Pills) {
        const int held = getCurrentItemCount(INNER_FORCE_ITEM);
        if (count <= 0 || held <= 0 || held < count) return "innerforce.tip.danyaoLimit";
    } else if (count <= 0 || !holdsGold(goldPracticeTotal(count))) {
        return "innerforce.tip.goldLimit";
    }
    return std::nullopt;
}

}  // namespace ink
