/*
 * Checks the growth rules of heroes, weapons, methods, stones, crystals and pets, from costs and
 * level gates to the attributes gained. Many cases read the global game tables, so editing a table
 * row can fail a test although no formula changed. Where the tables hold no fitting case, a test
 * fills a local config and passes that in, leaving the shared tables untouched. Boundaries get the
 * closest attention: a first level, a last level and what lies past the end.
 */
#include <gmock/gmock.h>

#include "game/formulas/digging.h"
#include "game/formulas/godWeapons.h"
#include "game/formulas/heartMethods.h"
#include "game/formulas/innerForce.h"
#include "game/formulas/meridians.h"
#include "game/formulas/pets.h"
#include "game/formulas/suitStones.h"
#include "game/formulas/training.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"

namespace ink::test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(InnerForceRules, PillsApplyTheirPercentBeforeTheirValue) {
    constexpr int FIVE_ATTACK = 403510;
    constexpr int TEN_PERCENT = 403512;
    HeroConfig hero;
    hero.growingatk = 80;
    hero.knowing = 7;

    // Three pills of 5 add 15 and two of 10 percent give the factor 1.2. The percent goes first:
    // 100 * 1.2 + 15 is 135, whereas adding the 15 first would give 138. The entry with id 1
    // changes neither value checked.
    const InnerForceAttributes washed = innerForceAttributes(hero, 0, 10, {{FIVE_ATTACK, 3}, {TEN_PERCENT, 2}, {1, 9}});
    EXPECT_DOUBLE_EQ(washed.atk, (80 + 20) * 1.2 + 15);
    EXPECT_EQ(washed.knowing, 7 + 5);
    // A round and level outside the table add nothing, leaving the hero's own 80.
    EXPECT_EQ(innerForceAttributes(hero, 9, 99, {}).atk, 80);
    EXPECT_EQ(usesMade(TEN_PERCENT, 2), 3);
}

TEST(InnerForceRules, RoundsAndLevelsHaveTheirGates) {
    EXPECT_EQ(offeredNextRound(0, 40), nullptr);
    // The comparison is by address: the result points into the global table and is no copy.
    EXPECT_EQ(offeredNextRound(0, 41), &g_innerforce->round.at(1));
    EXPECT_EQ(offeredNextRound(3, 50), nullptr);
    EXPECT_EQ(roleLevelForNextInnerForce(1, 9), 30);
    EXPECT_EQ(roleLevelForNextInnerForce(1, 50), std::nullopt);

    const InnerForceNeed need{.needinnerforceround = 1, .needinnerforcelvl = 20};
    // The round decides first and the level counts only within the same round, so round 2 at level
    // 1 passes and round 0 at level 50 fails.
    EXPECT_TRUE(need.isMetBy(1, 20) && need.isMetBy(2, 1));
    EXPECT_FALSE(need.isMetBy(1, 19) || need.isMetBy(0, 50));
}

TEST(GodWeaponRules, SuppressionCostsRiseByFiveEveryFiveUpToThirty) {
    // The price is 5 for every started group of five, so 6 costs 10 and 26 costs 30. From there on
    // it no longer rises.
    const std::pair<int, int> prices[] = {{0, 0}, {1, 5}, {5, 5}, {6, 10}, {10, 10}, {25, 25}, {26, 30}, {400, 30}};
    for (const auto& [suppressed, price] : prices) EXPECT_EQ(suppressPrice(suppressed), price) << suppressed;
}

TEST(GodWeaponRules, OptionalAttributesAndTheSkillComeWithTheLevel) {
    const GodWeaponConfig& sword = g_godWeapon->godWeapon.at(1);
    // The whole map is compared, which also proves that level 1 carries no critical attribute yet;
    // it is present at level 3.
    EXPECT_EQ(godWeaponGains(sword, 1), (AttrMap{{ATTR_ATK, 120}, {ATTR_DEF, 60}, {ATTR_LIFE, 400}}));
    EXPECT_EQ(godWeaponGains(sword, 3).at(ATTR_CRIT), 30);
    // Past the last level the gains are empty rather than those of the top level.
    EXPECT_TRUE(godWeaponGains(sword, 11).empty());

    EXPECT_EQ(godWeaponSkills(sword, 2).current, std::nullopt);
    EXPECT_EQ(godWeaponSkills(sword, 4).current, 600700);
    EXPECT_EQ(godWeaponSkills(sword, 4).next, 600701);
    EXPECT_EQ(godWeaponSkills(sword, 10).next, std::nullopt);
    // A copy, so that changing the skills does not alter the shared table for other tests.
    GodWeaponConfig lateSkill = sword;
    lateSkill.skills = {"skill", {{5, 600701}, {6, 600702}}};
    // Below the first skill's level there is no current skill, but the next one is already known:
    // level 2 looks ahead to the entry at 5.
    EXPECT_EQ(godWeaponSkills(lateSkill, 2).next, 600701);
    lateSkill.skills = {"skill", {}};
    EXPECT_EQ(godWeaponSkills(lateSkill, 2).next, std::nullopt);
    EXPECT_EQ(graveWeaponCount(), g_godWeapon->godWeapon.size() - 1);
    EXPECT_EQ(sword.sealRewards.at(5).item.at(0).count, 10);
}

TEST(HeartMethodRules, BonusesCostsAndStepsFollowTheLevel) {
    const HeartMethodConfig& method = g_xinfa.at(heartMethodTaughtBy(400364).value());
    // Level 9 comes before the first step and is read as a bonus of 0, not as an error.
    for (const auto& [level, bonus] : std::map<int, double>{{9, 0}, {10, 200}, {45, 1400}, {60, 1600}, {95, 2800}}) {
        EXPECT_EQ(attrValue(heartMethodGains(method, level), ATTR_FIXED_DAMAGE), bonus) << level;
    }
    EXPECT_EQ(heartMethodCost(method, 1, 11), 95);
    // Levels beyond 100 cost nothing: going from 99 to 109 pays only entry 99, the step to level
    // 100. tenPracticeLevels keeps to the same end, offering 5 levels at 95.
    EXPECT_EQ(heartMethodCost(method, 99, 109), method.xmlValue.at(99));
    EXPECT_THAT((std::array{tenPracticeLevels(90), tenPracticeLevels(95), tenPracticeLevels(100)}),
                ElementsAre(10, 5, 0));

    EXPECT_EQ(nextHeartMethodStep(method, 5)->level, 10);
    EXPECT_EQ(nextHeartMethodStep(method, 100), nullptr);
    // This lookup matches only the exact level of a step, unlike nextHeartMethodStep, which looks
    // ahead: level 10 finds the step, level 11 finds none.
    EXPECT_EQ(heartMethodStepReachedAt(method, 10)->val, 200);
    EXPECT_EQ(heartMethodStepReachedAt(method, 11), nullptr);
    EXPECT_EQ(heartMethodAnimation(method, HeartMethodLook::Worn, 50), "Effect/xf001_1");
    EXPECT_EQ(heartMethodAnimation(method, HeartMethodLook::Listed, 51), "Effect/xf001_2_1");
}

TEST(HeartMethodRules, AMethodGivesOnlyTheAttributesFromAttackToOuterDefence) {
    // The lists start at level 1, so level 2 reads the second entries, 20 and 2. Added life and
    // the id -1 lie outside the accepted range and are dropped, though their lists have an entry
    // for that level.
    const HeartMethodConfig method{
        .skil = {"skil", {{ATTR_ATK, {10, 20}}, {ATTR_OUTER_DEF, {1, 2}}, {ATTR_ADD_LIFE, {5, 6}}, {-1, {7, 8}}}}};
    EXPECT_THAT(heartMethodGains(method, 2), ElementsAre(Pair(ATTR_ATK, 20), Pair(ATTR_OUTER_DEF, 2)));
    EXPECT_THAT(heartMethodGains(method, 3), IsEmpty()) << "past the end of its lists";
}

TEST(MeridianRules, OnePrerequisiteSufficesAndTheEndPointPaysOnce) {
    const MeridianConfig& meridian = g_meridian->meridians.at(1);
    EXPECT_TRUE(isMeridianPointReachable(meridian.points.at(1), {}));
    EXPECT_TRUE(isMeridianPointReachable(meridian.points.at(5), {{4, 1}}));
    // Point 2 does not open point 5 however high it is, and an entry at level 0 opens nothing.
    EXPECT_FALSE(isMeridianPointReachable(meridian.points.at(5), {{2, 10}, {3, 0}}));

    EXPECT_EQ(meridianPointCost(meridian.points.at(1), 0), 500);
    // At level 10 the point has no further level to pay for, so the cost is 0.
    EXPECT_EQ(meridianPointCost(meridian.points.at(1), 10), 0);
    EXPECT_EQ(meridianGains(meridian, {{1, 3}}), (AttrMap{{ATTR_ATK, 350}}));
    EXPECT_EQ(meridianGains(meridian, {{9, 1}}).at(ATTR_LIFE), 2000);
    // The end point's life does not grow with its level: 7 gives the same 2000 as 1.
    EXPECT_EQ(meridianGains(meridian, {{9, 7}}).at(ATTR_LIFE), 2000);
    EXPECT_THAT(meridiansForHeroLevel(30), ElementsAre(1, 2));
}

TEST(TrainingRules, LevelsComeFromExperienceAndBreakthroughsAddUp) {
    const TrainingPositionConfig& position = g_training->positions.at(1);
    // The first fifty levels cost 10, 12, 14 and so on up to 108, so the sum of the series is 50 *
    // 118 / 2 = 2950.
    constexpr int FIRST_FIFTY_LEVELS = 50 * (10 + 108) / 2;
    EXPECT_THAT(trainingProgress(position, 9), testing::FieldsAre(0, 9, 10));
    // The fields are the level, the experience within it and the need of the next level. At
    // exactly 2950 nothing is left over, and the need drops from 108 to 50.
    EXPECT_THAT(trainingProgress(position, FIRST_FIFTY_LEVELS), testing::FieldsAre(50, 0, 50));
    // At the top level 250 both remaining fields are 0, so surplus experience is not shown and the
    // need must not be used as a divisor.
    EXPECT_THAT(trainingProgress(position, INT_MAX), testing::FieldsAre(250, 0, 0));

    const AttrMap gains = trainingGains(position, 31, 30);
    EXPECT_EQ(gains.at(ATTR_ATK), 31 * 12);
    // Attack grows with the level, 31 * 12, while the growth attribute sums the breakthroughs made
    // up to 30, not just the latest one.
    EXPECT_EQ(gains.at(ATTR_GROW_ATK), 5 + 10 + 15);
    EXPECT_EQ(nextBreakthrough(position, 50)->count, 20);
    EXPECT_EQ(nextBreakthrough(position, 200), nullptr);
    EXPECT_EQ(trainingStageName(position, 0), position.breachs.info);
    EXPECT_EQ(trainingItemAt(position, 0).normalexp, 10);
    EXPECT_EQ(trainingItemAt(position, 60).normalexp, 30);
}

TEST(TrainingRules, TheMarksFillATierAndEmptyWithItsBreakthrough) {
    const TrainingPositionConfig& position = g_training->positions.at(1);
    // The cost of the first tier, 190 in all; one point less leaves the tenth mark dark.
    constexpr int TEN_LEVELS = 10 + 12 + 14 + 16 + 18 + 20 + 22 + 24 + 26 + 28;
    const struct {
        int exp, breakLevel, marks;
    } cases[] = {
        {0, 0, 0},
        {9, 0, 0},
        {10, 0, 1},
        {21, 0, 1},
        {22, 0, 2},
        {TEN_LEVELS - 1, 0, 9},
        {TEN_LEVELS, 0, 10},
        // Right after the breakthrough the next tier starts empty.
        {TEN_LEVELS, 10, 0},
        {TEN_LEVELS + 30, 10, 1},
    };
    // The marks are the levels gained since the last breakthrough. With 220 experience the level
    // is 11, since the eleventh costs 30, and at break level 10 that lights one mark.
    for (const auto& [exp, breakLevel, marks] : cases)
        EXPECT_EQ(litTierMarks(position, exp, breakLevel), marks) << exp << " at break level " << breakLevel;

    // The book goes by break level alone, whatever the rows say.
    for (const auto& [breakLevel, book] :
         {std::pair{0, 400996}, {40, 400996}, {50, 400997}, {140, 400998}, {190, 400999}})
        EXPECT_EQ(trainingBookModel(breakLevel), book) << breakLevel;
    // After the last breakthrough there is no book left, so callers must handle an empty result.
    EXPECT_EQ(trainingBookModel(TRAINING_LAST_BREAK_LEVEL), std::nullopt);
    EXPECT_EQ(findTrainingItem(400997)->normalexp, 30);
}

TEST(SuitStoneRules, SetsCountByModelAndLevelSum) {
    // The model sits above the low byte and the level within it: 263 is 1 * 256 + 7.
    EXPECT_EQ(SuitStoneId::unpacked(263), (SuitStoneId{1, 7}));
    const SuitStoneConfig& stone = g_suitStone->stones.at(1);
    // Model 1 is worn twice and so meets the condition for two stones. The single stone of model 2
    // gives nothing, and neither does the pair of model 99.
    const std::vector<SuitStoneId> worn{{1, 0}, {2, 9}, {1, 3}, {99, 0}, {99, 0}};
    EXPECT_EQ(suitStoneGains(worn), (AttrMap{{ATTR_DEF, stone.conditions.at(2).value.at(5)}}));
    // A count and level sum this high yield an empty map instead of an exception.
    EXPECT_TRUE(stoneSetGains(stone, {.count = 9, .levelSum = 81}).empty());

    SuitStoneConfig twiceDefence;
    twiceDefence.conditions = {"", {{2, {ATTR_DEF, {10.0}}}, {4, {ATTR_DEF, {30.0}}}}};
    // Four stones meet both conditions, yet the larger set replaces the smaller for the same
    // attribute: 30, not 10 + 30.
    EXPECT_EQ(stoneSetGains(twiceDefence, {.count = 4, .levelSum = 1}).at(ATTR_DEF), 30);

    // Shows the next even size above the count, so 2 leads to 4 and 5 to 6; at 8 there is no
    // larger set to show.
    for (const auto& [count, shown] : std::map<int, int>{{1, 2}, {2, 4}, {5, 6}, {6, 8}, {8, 8}}) {
        EXPECT_EQ(shownStoneSetSize(count), shown) << count;
    }
    EXPECT_EQ(degradeRefund(stone, 3).count, 1200);
}

TEST(DiggingRules, TheTopCrystalIsItsOwnTarget) {
    const int topValue = g_items.at(400257).qualityUpgradeValue.value();
    EXPECT_EQ(crystalTargetValue(1), g_items.at(400062).qualityUpgradeValue);
    EXPECT_EQ(crystalTargetValue(12), topValue);
    EXPECT_TRUE(isCrystalFull(12, topValue));
    // The same value that fills level 12 does not make level 11 full, because that crystal can
    // still rise a level.
    EXPECT_FALSE(isCrystalFull(11, topValue));
    EXPECT_EQ(crystalGrowthAt(5).grow, 45);
    // Only the missing points are charged: 30 short of the target costs 30 times the configured
    // rate.
    EXPECT_DOUBLE_EQ(crystalRaisePrice(11, topValue - 30), 30 * g_goldconfig.at(344));
}

TEST(PetRules, StagesAndSkillsGoInSteps) {
    // Ten levels share a stage, counted from 1, so 10 is still in stage 1 and 11 opens stage 2.
    // Level 119 would reach stage 12 by that count but stays at 5.
    EXPECT_THAT((std::array{petStage(0), petStage(1), petStage(10), petStage(11), petStage(119)}),
                ElementsAre(0, 1, 1, 2, 5));
    // Levels between two entries use the lower one, so 57 takes the skill listed at 40.
    EXPECT_EQ(petSkillId(57), combatPetConfig().skillList.at(40));
    EXPECT_EQ(petSkillId(130), combatPetConfig().skillList.at(100));
    EXPECT_EQ(baitPrice(1, 0.5), 10000);
    EXPECT_EQ(baitPrice(3, 0.5), 64);
}

TEST(PetRules, ExperienceIsReplayedOnTheNeedsOfEachLevel) {
    const List<int> needs{100, 200, 300};
    struct Case {
        LevelAndExp now;
        int gain{};
        LevelAndExp after;
    };
    // A level is passed only when the total exceeds its need. From level 1 with 50, a gain of 600
    // makes 650; taking off 100 and 200 leaves 350, more than the 300 of level 3, so the pet stops
    // there with its old 50. From level 2 a gain of 500 leaves exactly 300 and fills the bar.
    for (const auto& [now, gain, after] : {
             Case{{1, 50}, 60, {2, 10}},
             Case{{1, 50}, 50, {1, 100}},    // a total equal to the need fills the bar
             Case{{3, 250}, 100, {3, 250}},  // past the top: the experience stays
             Case{{1, 50}, 600, {3, 50}},
             Case{{2, 0}, 500, {3, 300}},
         }) {
        EXPECT_EQ(replayExperience(now, gain, needs), after) << now.level << "+" << gain;
    }
    // A full stage reads 10 and not 0, so level 20 shows 10 and level 21 starts again at 1. Only
    // level 0 shows 0.
    EXPECT_THAT((std::array{petLevelInStage(0), petLevelInStage(7), petLevelInStage(10), petLevelInStage(20),
                            petLevelInStage(21)}),
                ElementsAre(0, 7, 10, 10, 1));
}

TEST(PetRules, SuitsAndFruitsAddToThePet) {
    const PetBonus suits = petSuitsBonus({{10026, 3}, {1, 7}, {77777, 1}});
    EXPECT_EQ(suits.speed, 30 + 25);
    EXPECT_EQ(suits.attributes, (AttrMap{{0, 200}, {2, 200}, {4, 200}, {18, 1800}, {20, 1800}}));
    // A suit whose speed and attributes grow by factors of their own, and a called suit's skill levels, which no
    // factor touches.
    const PetBonus apart = petSuitsBonus({{10027, 3}, {20006, 0}});
    // The factor applies only to the first suit's 20, giving 30 + 65 = 95; scaling the sum would
    // give 127.5.
    EXPECT_DOUBLE_EQ(apart.speed, 20 * 1.5 + 65);
    EXPECT_EQ(apart.skillLevels, 3);
    EXPECT_THAT(apart.attributes, testing::IsSupersetOf({Pair(0, DoubleEq(950 + 3000)), Pair(2, DoubleEq(950 + 2700)),
                                                         Pair(8, DoubleEq(57))}));
    EXPECT_EQ(petSuitLevelUpGains(g_rewardSuit.at(10027), 2), (AttrMap{{0, 250}, {2, 250}, {8, 15}}));
    // A raise from 1.3 to 1.5 of 100 attack gives 20, which the difference of the two factors holds only nearly.
    EXPECT_EQ(petSuitLevelUpGains(g_rewardSuit.at(10001), 3), (AttrMap{{0, 20}}));
    EXPECT_TRUE(canRaisePetSuit(g_rewardSuit.at(10027), 9));
    EXPECT_FALSE(canRaisePetSuit(g_rewardSuit.at(10027), 10));

    const std::map<int, int> fruits{{403520, 0}, {403521, 2}, {403522, 5}};
    EXPECT_EQ(petSpeed(40, fruits), 40 + 1);
    // The percentage applies before the flat part: 100 * 1.1 + 40 is 150, while the reverse order
    // would give 154. The near comparison allows for the rounding of 1.1.
    EXPECT_THAT(petHaloGains(4, fruits), testing::Contains(Pair(0, DoubleEq(100 * 1.1 + 40))));
}

}  // namespace
}  // namespace ink::test
