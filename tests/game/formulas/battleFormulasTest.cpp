#include "game/formulas/Attributes.h"
#include "game/formulas/battle.h"
#include "game/tables/xml_godWeapon.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

TEST(BattleFormulas, GiveTheWorkedValues) {
    const std::pair<double, double> cases[] = {
        {getPotentialByAttr({{ATTR_ATK, 100}, {ATTR_DEF, 50}, {ATTR_LIFE, 1000}, {ATTR_CRIT, 30}}, 10), 117.9333},
        {getPotentialByAttr({{ATTR_MORALE, 50}}, 0), 0},
    };
    for (const auto& row : cases) EXPECT_NEAR(row.first, row.second, 1e-4) << "row " << &row - cases;
}

TEST(BattleFormulas, ChooseWhatThePlaybackShows) {
    EXPECT_EQ(battleModelId("1060258"), "1020258");
    EXPECT_EQ(beautyBattleModelId("1010092"), "1020092");
    EXPECT_EQ(petSkillKey(39), 20);
    EXPECT_EQ(petSkillKey(150), 100);
    for (const auto& [grade, name] :
         {std::pair{0xAA, "13"}, {0x9A, "14"}, {0x31, "17"}, {0x03, "18"}, {0xFF, "17_1"}}) {
        EXPECT_EQ(estimateFight(grade), std::string("Effect/13200") + name);
    }

    GodWeaponConfig weapon;
    for (int level = 1; level <= GOD_WEAPON_TOP_LEVEL; ++level) weapon.level.push_back({level, level == 1 ? 50 : 300});
    for (const auto& [exp, level] : {std::pair{-5, 1}, {49, 1}, {349, 2}, {350, 3}, {99'999, 10}}) {
        EXPECT_EQ(godWeaponLevelByExp(weapon, exp), level) << exp;
    }
}

}  // namespace
}  // namespace ink::test
