/*
 * Answers questions about heroes from the tables, and splits inner-force levels and feeling levels
 * into the stages shown to the player. The grade comes from InnerQuality, so it changes at the
 * same levels as the colour of the tier. The companion's looks are returned as a pointer into the
 * table, not as a copy.
 */
#include "game/formulas/HeroKinds.h"

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/recruitment.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"

namespace ink {

bool isGodHero(int heroId) {
    return g_herogroup.contains(heroId);
}

bool isHeroHaveBeenUpgrade(int heroId) {
    return isUpgradedForm(heroId);
}

bool isHeroCanBeUpgrade(int heroId) {
    const int* upgraded = g_hero_upgrade.find(heroId);
    // A hero without a row counts as upgradable; a row holding 0 is what says no.
    return !upgraded || *upgraded != 0;
}

InnerForceStage getInnerMeg(int innerForceLevel) {
    constexpr int STEPS_PER_GRADE = 10;
    // Steps run from 1 to 10, not 0 to 9: level 20 is step 10 of grade 1, and 21 is step 1 of
    // grade 2. Level 0 has step 0. Past level 50 the steps go on repeating while the grade stays
    // 4.
    const int step = innerForceLevel > 0 ? (innerForceLevel - 1) % STEPS_PER_GRADE + 1 : 0;
    return {step, InnerQuality(innerForceLevel)};
}

std::string innerForceStageText(int round, int innerForceLevel) {
    const InnerForceStage stage = getInnerMeg(innerForceLevel);
    const char* between = writesWordsApart() ? "," : "";
    return joinWords({commonText("innerforce.text.round", round), between,
                      commonText("innerforce.text.pin", stage.grade), between,
                      commonText("innerforce.text.chong", stage.step)});
}

const BeautyModel* getBeautyInfoByfeelingLevel(int feelingLevel) {
    constexpr int LEVELS_PER_LOOK = 50;
    const BeautyConfig* companion = g_herobeauty->hero.find(1);
    if (!companion) return nullptr;

    // Her first change comes with the second step, so the row of level 50 never shows.
    const int steps = feelingLevel / LEVELS_PER_LOOK;
    // Levels up to 99 ask for row 1, 100 to 149 for row 100, and 160 for row 150.
    const int wanted = steps > 1 ? steps * LEVELS_PER_LOOK : 1;
    // Past her last change (from level 250) she keeps the looks of the highest row below, rather than none.
    const BeautyModel* nearest = nullptr;
    for (const BeautyModel& model : companion->models) {
        // The whole list is searched, so the rows need not be in order.
        if (model.openlvl <= wanted && (!nearest || model.openlvl > nearest->openlvl)) nearest = &model;
    }
    return nearest;
}

}  // namespace ink
