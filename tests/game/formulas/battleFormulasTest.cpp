/*
 * Checks the combat formulas against worked numbers, and the choices of model, effect and level
 * that the battle playback makes. The formulas are compared within a small tolerance because the
 * expected values are rounded to four decimals, while the choices must match exactly.
 */
#include "game/formulas/Attributes.h"
#include "game/formulas/battle.h"
#include "game/tables/xml_godWeapon.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

TEST(BattleFormulas, GiveTheWorkedValues) {
    // The second row leaves out the crit of the first, so the difference of 2.9333 is what the
    // crit alone adds to (100 + 50 + 1000) / 10. Growth per skill level counts from level 1: at
    // level 3 calcTreat gives 100 + 10 * 2 + 0.1 * 1000 = 220, and calcAbsorbHP (0.1 + 0.05 * 2) *
    // 1000 = 200.
    const std::pair<double, double> cases[] = {
        {getPotentialByAttr({{ATTR_ATK, 100}, {ATTR_DEF, 50}, {ATTR_LIFE, 1000}, {ATTR_CRIT, 30}}, 10), 117.9333},
        {getPotentialByAttr({{ATTR_ATK, 100}, {ATTR_DEF, 50}, {ATTR_LIFE, 1000}}, 10), 115},
        {getPotentialByAttr(
             {{ATTR_INNER_ATK, 100}, {ATTR_INNER_DEF, 100}, {ATTR_OUTER_ATK, 100}, {ATTR_OUTER_DEF, 100}}, 1),
         60},
        {getPotentialByAttr({{ATTR_MORALE, 50}}, 10), 9.1667},
        // Every other term at once, each with its own divisor.
        {getPotentialByAttr({{ATTR_CRIT_HURT, 40},
                             {ATTR_ATK_PER, 0.3},
                             {ATTR_DEF_PER, 0.2},
                             {ATTR_ADD_LIFE, 50},
                             {ATTR_SECOND_LIFE, 300},
                             {ATTR_FIXED_DAMAGE, 120},
                             {ATTR_AVOID_DAMAGE, 90},
                             {ATTR_RESTORE_LIFE, 60},
                             {ATTR_EVADE, 20},
                             {ATTR_BACK, 10},
                             {ATTR_CRIT_MINUS_PER, 20},
                             {ATTR_CRIT_MINUS_VAL, 10},
                             {ATTR_REBOUND, 7},
                             {ATTR_HIT, 9}},
                            5),
         71.9019},
        {getPotentialByAttr({{ATTR_MORALE, 50}}, 0), 0},
        {calcTeamInvitedRewardMoney(35), 9000},
        {calcPetPotential(37), 37},
        {calcMaxLife(900, 150), 1050},
        {calcBuffHurt(calcBuffHurtPower(40, 30, 30, 0.5, 1, 0.5), 0.4), 60},
        {calcDamangePower(1, 1, 1, 2, 0.5, 1, 1), 60},
        {calcHurtPercent(50, 30, 10, 1, 0, 10), 0.5},
        {calcHurtPercent(0, 0, 0, 0, 0, 0), 0.9524},
        {calcBuffHurtPercent(0, 0, 0, 0, 0), 1},
        {calcBackDamange(1, 0.5, 0, 1), 1},
        {calcDamange(100, 0.5, 7, 1.2, true, 2, 3), 140},
        {calcCritical_probability(50, 30, 20, 5), 0.5},
        {calcCritical_power(500, 300, 200), 3.6739},
        {calcMiss_probability({100, 50, 50}, {0, 0, 100}, 5), 0.5},
        {calcHitback_probability({10}, {20}, 5), 0},
        {calcTreat(100, 10, 0.1, 1000, 3), 220},
        {calcAbsorbHP(0.1, 0.05, 3, 1000), 200},
        {calcPassGateGrade(3, 81), 20},
        {calcPassGateGrade(4, 80), 16},
        {calcPassGateGrade(23, 20), 4},
        {calcWinNpcExp(100, 10, 10, 11), 106},
        {calcWinNpcExp(100, 90, 10, 20), 57.5},
        {calcPassGateExp(100, 1, 90, 4), 206},
        {calcPassGateMoney(1000, 3), 0},
        {calcPassGateMoney(1000, 19), 219},
        {calcPassGateMoney(10, 21), 210},
    };
    // The row number is the distance of the element from the start of the array, so the loop must
    // take the rows by reference; a copy would have an unrelated address.
    for (const auto& row : cases) EXPECT_NEAR(row.first, row.second, 1e-4) << "row " << &row - cases;
}

TEST(BattleFormulas, ChooseWhatThePlaybackShows) {
    EXPECT_EQ(battleModelId("1060258"), "1020258");
    EXPECT_EQ(beautyBattleModelId("1010092"), "1020092");
    // A level between two keys falls back to the lower one, here 39 to 20.
    EXPECT_EQ(petSkillKey(39), 20);
    EXPECT_EQ(petSkillKey(150), 100);
    for (const auto& [grade, name] :
         {std::pair{0xAA, "13"}, {0x9A, "14"}, {0x31, "17"}, {0x03, "18"}, {0xFF, "17_1"}}) {
        EXPECT_EQ(estimateFight(grade), std::string("Effect/13200") + name);
    }

    GodWeaponConfig weapon;
    // Built by hand so that the steps are known: 50 experience for the first level and 300 for
    // each one after. The second level therefore ends at 350, where 349 still counts as 2 and 350
    // as 3. Experience below 0 stays at level 1, and a surplus stops at 10.
    for (int level = 1; level <= GOD_WEAPON_TOP_LEVEL; ++level) weapon.level.push_back({level, level == 1 ? 50 : 300});
    for (const auto& [exp, level] : {std::pair{-5, 1}, {49, 1}, {349, 2}, {350, 3}, {99'999, 10}}) {
        EXPECT_EQ(godWeaponLevelByExp(weapon, exp), level) << exp;
    }
}

}  // namespace
}  // namespace ink::test
