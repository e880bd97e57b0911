/*
 * Reads the heroes by id, and the upgrade targets from the same module, and works out which item a
 * recruit token is.
 */
#include "game/tables/xml_heroes.h"

#include "game/tables/Cell.h"

namespace ink {

int RecruitTokens::itemId() const {
    constexpr int HIGHEST_KIND = 4;
    constexpr int HIGHEST_TOKEN = 400311;
    constexpr int LOWER_TOKENS = 400242;
    // Kinds below 4 follow on from the base number: kind 1 is 400243 and kind 3 is 400245. Kind 4
    // stands outside that sequence.
    return id == HIGHEST_KIND ? HIGHEST_TOKEN : LOWER_TOKENS + id;
}

void readCell(const Cell& cell, HeroCondition& condition) {
    // A condition fills only the fields that its type uses, so none is required.
    READ_OPTIONAL_FIELDS(cell, condition, name, chapter, task, value);
}

TABLE_ROW(RecruitTokens, id, count)
TABLE_ROW(RecruitCost, firstRecruitMoney, secondRecruitMoney, item)
TABLE_ROW(HeroUpgrade, id, item, count, prestige)
TABLE_ROW(HeroConfig, name, quality, party, initiallife, growinglife, initialatk, growingatk, initialdef, growingdef,
          knowing, crit, dodge, back, head, bodyPic, model, text, infotext, skill_id, cost, condition, upgrade,
          atksound, star, gettext, skill)

const IdTable<HeroConfig> g_heroes{"xml_heroes", "g_heroes"};
const IdTable<int> g_hero_upgrade{"xml_heroes", "g_hero_upgrade"};

}  // namespace ink
