#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "game/formulas/skillStones.h"
#include "game/formulas/skills.h"
#include "game/tables/xml_reel.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

constexpr int GREEN_SKILL = 600291;

// Orange, purple, then green; by slot within a quality; the highest level first. Stones outside the runs, or
// without a row, are left out.
TEST(SkillStones, TheGridOrdersByQualitySlotAndFallingLevel) {
    EXPECT_THAT(stonesInGridOrder({601, 702, 1, 2, 301, 801, 602, 999, 101}),
                ElementsAre(301, 2, 1, 101, 602, 601, 702, 801));
    EXPECT_THAT(stonesInGridOrder({601, 702, 1, 301}, 2), ElementsAre(601, 702));
}

TEST(SkillStones, PricesAndPercentsAreWhole) {
    EXPECT_EQ(wholePercent(0.55), 55);
    EXPECT_EQ(wholePercent(0.029), 2);
    // A sub-skill's base and its stone's bonus add up in binary: 0.5 and 0.08 show as 58, not 57.
    EXPECT_EQ(wholePercent(0.5 + 0.08), 58);
    // A chance that the rules write out of all measure shows at the edge of the range, not as whatever the cast gives.
    EXPECT_EQ(wholePercent(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(wholePercent(std::nan("")), 0);
    EXPECT_EQ(stonesAffordable(100, 40), 2);
    EXPECT_EQ(stonesAffordable(10, 40), 0);
    // A stone that costs nothing is bounded by the count alone, never a division by zero.
    EXPECT_EQ(stonesAffordable(10, 0, 9999), 9999);

    EXPECT_TRUE(canUpgradeAtOnce(605, 1000));
    EXPECT_FALSE(canUpgradeAtOnce(605, 10));
    EXPECT_FALSE(canUpgradeAtOnce(620, 1'000'000'000));
}

// The mark follows the sub-skill's own slot; its base chance needs every slot up to it; the bonus is its stone's.
TEST(SkillStones, ASubSkillShowsItsStoneAndItsChain) {
    struct Case {
        List<int> stones;
        int slot{};
        int level{};
        bool activated{};
        bool based{};
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, 1, false, false},   {{605, 0, 0}, 1, 5, true, true},     {{0, 703, 0}, 2, 3, true, false},
        {{605, 703, 0}, 2, 3, true, true}, {{605, 703, 0}, 3, 1, false, false},
    };
    for (const Case& each : cases) {
        const SubSkillShown shown = subSkillShown(GREEN_SKILL, each.slot, each.stones);
        EXPECT_EQ(shown.level, each.level) << each.slot;
        EXPECT_EQ(shown.activated, each.activated) << each.slot;
        EXPECT_EQ(shown.base > 0, each.based) << each.slot;
    }
    EXPECT_DOUBLE_EQ(subSkillShown(GREEN_SKILL, 1, {605, 0, 0}).bonus, g_reel->items.at(605).probability);
    EXPECT_EQ(subSkillSlotOf(GREEN_SKILL, 600373), 2);
    EXPECT_EQ(subSkillSlotOf(GREEN_SKILL, 1), std::nullopt);
}

TEST(SkillStones, ADescriptionExpandsThreePairsAtMost) {
    EXPECT_EQ(skillDescriptionAt("{1}{1}{}a{2}{2}{}b{3}{3}{}c{4}{4}{}d", 2), "2a4b6c{4}{4}d");
}

}  // namespace
}  // namespace ink::test
