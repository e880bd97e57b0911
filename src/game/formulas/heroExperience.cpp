/*
 * Adds up the experience that levels need and carries a hero upwards by a gain, bounded by the
 * lead role's level.
 */
#include "game/formulas/heroExperience.h"

#include "game/tables/xml_exp.h"
#include "platform/base/Numbers.h"

namespace ink {

std::int64_t getNeedExperienceToNewLevel(int from, int to) {
    std::int64_t needed = 0;
    for (const auto& [level, exp] : g_expConfig) {
        if (level >= from && level < to) needed += exp;
    }
    return needed;
}

LevelAndExp getUpLevel(LevelAndExp hero, std::int64_t gain, int leadLevel) {
    double exp = hero.exp + static_cast<double>(gain);
    for (; exp > 0 && hero.level < leadLevel; ++hero.level) {
        const int need = expToNextLevel(hero.level);
        // A need of 0 ends the climb; otherwise the hero would rise for free up to `leadLevel`.
        if (need == 0 || exp < need) break;
        exp -= need;
    }
    return {hero.level, floorToInt(exp)};
}

}  // namespace ink
