/*
 * Checks the rules of the estate, its shops, the gangs, the map events and the hunting field, most
 * of them against the loaded game tables. Many expected numbers are therefore table values, and an
 * edit to a table can fail a test without any change in the code. Cases is a map from input to
 * expected result, so an input can stand in it once and the rows run in ascending order. One test
 * swaps a changed table in for its own duration.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "game/formulas/bookHouse.h"
#include "game/formulas/estateHall.h"
#include "game/formulas/estateRules.h"
#include "game/formulas/estateShops.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/hallOfFame.h"
#include "game/formulas/huntBird.h"
#include "game/formulas/mapEvents.h"
#include "game/formulas/travelBoard.h"
#include "game/protocol/protocol_c2s_estate_shops.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_escapeKill.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/tables/xml_foundryshop.h"
#include "game/tables/xml_intruder.h"
#include "game/tables/xml_league.h"
#include "game/tables/xml_mineBattle.h"
#include "platform/base/Files.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

using testing::FieldsAre;
using Cases = std::map<int, int>;

TEST(EstateShopRules, ExperienceCrossesLevelsAndEndsAtTheTop) {
    // FieldsAre compares the members in the order they are declared, so a member added to
    // EstateShopProgress or moved within it has to be followed in these checks.
    const auto gain = [](EstateShopProgress from, int exp) {
        return afterGainingExp(from, exp, g_foundryshop->level, FOUNDRY_TOP_LEVEL);
    };
    EXPECT_THAT(gain({1, 1}, 2), FieldsAre(1, 3));
    // 1 + 12 points pay for the first two levels, which take 10 together, and the remaining 3
    // carry over into level 3.
    EXPECT_THAT(gain({1, 1}, 12), FieldsAre(3, 3));
    EXPECT_THAT(gain({60, 33000}, 5000), FieldsAre(61, 0));
    // At the top level further experience is not stored, so the progress stays at 0.
    EXPECT_THAT(gain({61, 0}, 5), FieldsAre(61, 0));
}

TEST(EstateShopRules, FoundingQualityFollowsTheScoreUpToTheCapOfTheUseLevel) {
    // The scores of use level 50 are 30, 90, 240 and 600.
    for (const auto& [score, quality] : Cases{{29, 0}, {30, 1}, {31, 2}, {90, 2}, {91, 3}, {601, 4}}) {
        EXPECT_EQ(foundedQuality(50, score), quality) << score;
    }
    // A lower use level caps the quality however high the score: 2 at level 10 and 3 at level 20.
    EXPECT_EQ(foundedQuality(10, 9999), 2);
    EXPECT_EQ(foundedQuality(20, 9999), 3);
    // The chance is how far the score has come between two thresholds: (45 - 30) / (90 - 30) =
    // 0.25. It is 0 on a threshold, below the first and above the last.
    EXPECT_EQ(foundingBetterChance(50, 45), 0.25);
    for (const int score : {29, 30, 90, 601}) EXPECT_EQ(foundingBetterChance(50, score), 0) << score;
}

TEST(EstateShopRules, GoodsCostGoldBeforeMoneyAndHintsAreOneLine) {
    DailyCommodity good;
    // The second field tells whether the price is in gold. The current price is empty when neither
    // currency is set, so value() may be called only after one has been filled in. Gold set later
    // wins over the money that is still there.
    EXPECT_FALSE(commodityPrice(good));
    // The old price always shows: a good that had none was 0 in money.
    EXPECT_THAT(formerCommodityPrice(good), FieldsAre(0, false));
    good.cur_sell_money = 500;
    good.old_sell_money = 1'000;
    EXPECT_THAT(commodityPrice(good).value(), FieldsAre(500, false));
    EXPECT_THAT(formerCommodityPrice(good), FieldsAre(1'000, false));
    good.cur_sell_gold = 3;
    good.old_sell_gold = 6;
    EXPECT_THAT(commodityPrice(good).value(), FieldsAre(3, true));
    EXPECT_THAT(formerCommodityPrice(good), FieldsAre(6, true));

    // The hint ends at the first line break, and tabs are removed without putting blanks in their
    // place.
    EXPECT_EQ((WorkshopMaterial{1, "\t\tfrom the\t workshop<br><font>more</font>"}).sourceHint(), "from the workshop");
}

TEST(EstateShopRules, ClearingTimeCostsEachStartedUnit) {
    // At a tenth of a gold a minute, each started ten minutes cost one gold.
    for (const auto& [seconds, gold] : Cases{{0, 0}, {1, 1}, {600, 1}, {601, 2}, {3600, 6}, {5400, 9}}) {
        EXPECT_EQ(calcProduceCDTimeToGold(seconds, 0.1), gold) << seconds;
    }
    // The wing's practice cooldown counts in started twelve minutes.
    for (const auto& [seconds, units] : Cases{{0, 0}, {100, 1}, {720, 1}, {721, 2}, {-5, 0}}) {
        // A cooldown that has already run out, here -5, costs nothing instead of a negative
        // amount.
        EXPECT_EQ(calcEstateWingPracCDTimeToGold(seconds), units) << seconds;
    }
    // The workshop's level bought outright: what has been gathered counts in whole per cent.
    const EstateShopProgress tenth{.level = 10, .exp = 10};
    EXPECT_EQ(calcEstateBuildingLevelupGoldCost(EstateBuilding::Workshop, {.level = 10}, 21, 1), 20);
    // 10 of 21 is cut to 47 per cent, so 53 per cent of the full 20 is left to pay: 10.6, rounded
    // up to 11.
    EXPECT_EQ(calcEstateBuildingLevelupGoldCost(EstateBuilding::Workshop, tenth, 21, 1), 11);

    // The draw's cooldown in started seven minutes, and the booth's in started minutes.
    for (const auto& [seconds, gold] : Cases{{0, 0}, {1, 1}, {420, 1}, {421, 2}}) {
        EXPECT_EQ(calcEstateRewardCDTimeToGold(seconds, 1), gold) << seconds;
    }
    EXPECT_EQ(calcEstateRewardCDTimeToGold(421, 0.5), 1) << "the base price scales before the rounding";
    for (const auto& [seconds, gold] : Cases{{0, 0}, {60, 1}, {61, 2}}) {
        EXPECT_EQ(calcEstateForceRemoveCDCost(seconds), gold) << seconds;
    }
}

TEST(EstateShopRules, ABuildingLevelBoughtOutrightRoundsItsDoublesUp) {
    // A building's type, its level, the experience gathered and what the next level needs, with
    // the gold expected at a base price of 1.
    struct Case {
        int type, level, exp, needed;
        double gold;
    };
    // 70 per cent leaves 0.30000000000000004, so the price lies just above a whole number.
    for (const Case& c : {Case{1, 10, 7, 10, 7},
                          {4, 10, 7, 10, 10},
                          {1, 5, 57, 100, 7},
                          {1, 5, 99, 100, 1},
                          {1, 1, 0, 10, 11},
                          {3, 1, 0, 10, 11},
                          {4, 5, 0, 10, 15},
                          {1, 5, 10, 10, 0},
                          {1, 5, 20, 10, -15},
                          {2, 5, 0, 10, -1},
                          {9, 5, 0, 10, -1}}) {
        EXPECT_EQ(calcEstateBuildingLevelupGoldCost(static_cast<EstateBuilding>(c.type), {c.level, c.exp}, c.needed, 1),
                  c.gold)
            << c.type << " " << c.level << " " << c.exp;
    }
}

TEST(EstateRules, AWingCardChangesWithItsThreeServantLevels) {
    // Three pictures belong to servant levels 4, 5 and 6. A lower level shows the first and a
    // higher one the last, so any level finds a picture.
    for (const auto& [servantLevel, picture] : Cases{{1, 1}, {4, 1}, {5, 2}, {6, 3}, {12, 3}}) {
        EXPECT_EQ(wingCardPicture(2, servantLevel), g_XmlEstate->estateWing.at(2).cardArray.at(picture))
            << servantLevel;
    }
    EXPECT_EQ(hallGoldPrice(1), 200);
}

TEST(EstateRules, ClearingLitterPaysTheGoodsShareOfTheirCostOrAllOfItWithoutOne) {
    EXPECT_EQ(boothCleaningPay(g_XmlEstate->boothsItem.at(1)), 5000 * 0.1);
    // The config is built with its cost alone, so it has no share and the full 5000 is paid, where
    // booth 1 pays 500.
    EXPECT_EQ(boothCleaningPay(BoothGoodsConfig{.costs_money = 5000}), 5000);
}

TEST(GangRules, LevelsEndAtTheirThresholds) {
    // The fields are the level, the experience within it and what the level needs. Reaching 50
    // opens level 2 with nothing in it. At level 100 the bar is shown full and the surplus is left
    // out.
    EXPECT_THAT(gangLevelOf(49), FieldsAre(1, 49, 50));
    EXPECT_THAT(gangLevelOf(50), FieldsAre(2, 0, 100));
    EXPECT_THAT(gangLevelOf(999999), FieldsAre(100, 5000, 5000));
}

TEST(GangRules, SkillsBecomeAttributesAndTexts) {
    // A skill at level 0 still leaves its attribute in the result with the value 0, which matters
    // to a comparison of whole maps.
    EXPECT_EQ(gangSkillGains({{1, 0}, {3, 2}, {4, 9}, {6, 1}, {12, 1}}),
              (AttrMap{{ATTR_ATK, 0}, {ATTR_LIFE, 160}, {ATTR_EVADE, 5}}));
    EXPECT_EQ(gangSkillEffectText(1, 2), "+40");
    EXPECT_EQ(gangSkillEffectText(4, 7), "7%");
    // Stepping wraps around the three skills in both directions.
    EXPECT_EQ(steppedFoundingSkill(3, 1), 1);
    EXPECT_EQ(steppedFoundingSkill(1, -1), 3);

    const AllianceTaskConfig task{.id = 1, .name = "", .description = "{1} of {0}", .count = 5, .reward = 0};
    EXPECT_EQ(allianceTaskText(task, 2), "2 of 5");
    // Progress of -1 stands for a finished task and shows the full count in place of the number
    // done.
    EXPECT_EQ(allianceTaskText(task, -1), "5 of 5");
}

TEST(WalkBounds, EachMapKeepsPlayersOnItsGround) {
    // The four numbers read as left, top, right and bottom. The flag opens the far side of the
    // map: the right edge moves from 412 to 2065. For the city below, its second flag moves the
    // left edge instead, from 2065 to 420.
    EXPECT_EQ(g_intruderConfig->aera.walkBounds(false), (MapArea{1, 460, 412, 666}));
    EXPECT_EQ(g_intruderConfig->aera.walkBounds(true), (MapArea{1, 460, 2065, 705}));
    EXPECT_EQ(g_citywarXml->citys.at(2).walkBounds(false, false), (MapArea{2065, 460, 2559, 666}));
    EXPECT_EQ(g_citywarXml->citys.at(2).walkBounds(false, true), (MapArea{420, 460, 2559, 666}));
    EXPECT_EQ(g_leagueConfig->scene.at(4).walkBounds, (MapArea{330, 160, 1660, 1236}));
    // Each coordinate is pulled to the nearest edge on its own: 0 is raised to 50 and 9000 cut to
    // 760.
    EXPECT_EQ(g_escapeConfig->config.scope.clamped({0, 9000}), (MapSpot{50, 760}));

    // The road is wider between 551 and 2049, where its top edge lies at 400 and not 500. Clamping
    // a point at height 0 brings that edge to light.
    for (const auto& [x, top] : std::map<double, double>{{550, 500}, {551, 400}, {2049, 400}, {2050, 500}}) {
        EXPECT_EQ(g_mineBattle->scene.road.clamped({x, 0}), (MapSpot{x, top}));
    }
    EXPECT_TRUE(isInMineCamp({2350, 700}));
    EXPECT_FALSE(isInMineCamp({301, 700}));
}

TEST(WalkBounds, OnlyTheMineEntryAreasOneAndTwoAreCamps) {
    // A third entry area, 1000 to 1100 across, is written into the sample's table.
    const EditedTable edited("xml_mineBattle", "entryArea = {",
                             "entryArea = {[3] = { h = 100, id = 3, w = 100, x = 1000, y = 670 },");

    EXPECT_EQ(g_mineBattle->scene.entryArea.size(), 2u);
    EXPECT_FALSE(isInMineCamp({1050, 700})) << "an entry area under another number is no camp";
    EXPECT_TRUE(isInMineCamp({250, 700}));
}

TEST(HallOfFameRules, StrengthRewardsAndScore) {
    // The factor is half the difficulty, and each worship takes a tenth of it away: 1001 * (1.5 -
    // 2 * 0.15) = 1201.2, cut to 1201.
    EXPECT_EQ(eliteStrength(1001, 3, 2), 1201);
    // 1 - 0.1 * 6 falls just short of 0.4, so the floor takes a whole point.
    EXPECT_EQ(eliteStrength(1000, 2, 6), 399);
    EXPECT_EQ(std::floor(eliteStrengthPerWorship(1000, 2)), 100);
    EXPECT_EQ(eliteStrength(12345, 1, 0), 6172);
    EXPECT_EQ(std::floor(eliteStrengthPerWorship(12345, 1)), 617);
    // A combat power near the top of its field, at one and a half, stays exact.
    EXPECT_EQ(eliteStrength(2147483647, 3, 0), 3221225470);
    // This result no longer fits a signed 32-bit integer, so it must not be narrowed on the way.
    for (const auto& [difficulty, gold] : Cases{{1, 5}, {2, 10}, {3, 15}, {0, 20}}) {
        EXPECT_EQ(eliteWorshipPrice(difficulty), gold) << difficulty;
    }
    // The groups take 16, 8, 4 and 4 places, counted from 0.
    for (const auto& [first, group] : Cases{{0, 1}, {15, 1}, {16, 2}, {23, 2}, {24, 3}, {27, 3}, {28, 4}, {31, 4}}) {
        EXPECT_EQ(celebrityGroup(first), group) << first;
    }
    EXPECT_EQ(eliteReward(2, 1)->id, 33);
    // The target is the threshold of the box after the given one: box 1 opens at 16 and the next
    // at 24. After the ninth there is none, so 96 stays.
    EXPECT_EQ(fameScoreTarget(1), 24);
    EXPECT_EQ(fameScoreTarget(9), 96);
    EXPECT_FALSE(hasFullFameScore(95));
    EXPECT_TRUE(hasFullFameScore(96));
    // The score boxes as shipped: their thresholds, their money, and three or four items each, the later ones four.
    const int scores[] = {16, 24, 32, 48, 56, 64, 80, 88, 96};
    std::size_t mostItems = 0;
    // Boxes count from 1 and the array from 0, hence box - 1. Money starts at 1000000 and grows by
    // 500000 a box.
    for (int box = 1; box <= 9; ++box) {
        const FameScoreReward& reward = g_pkelite->pk_rewards.at(box);
        EXPECT_EQ(reward.score, scores[box - 1]) << box;
        EXPECT_EQ(reward.money, 500000 + 500000 * box) << box;
        EXPECT_GE(reward.items.size(), 3) << box;
        EXPECT_LE(reward.items.size(), 4) << box;
        mostItems = std::max(mostItems, static_cast<std::size_t>(reward.items.size()));
    }
    // The bounds in the loop would also hold if each box had three items; this shows that at least
    // one has four.
    EXPECT_EQ(mostItems, 4u);
}

TEST(MapEventRules, StreaksAndCoursesGoByBands) {
    // A count between two milestones belongs to the next one, so 6 goes with 10, and from 21 on it
    // is the last. Comparing addresses shows that streakFor hands out the table's own entry.
    for (const auto& [kills, milestone] : Cases{{5, 5}, {6, 10}, {20, 20}, {21, 30}, {99, 30}}) {
        EXPECT_EQ(&g_escapeConfig->kill.streakFor(kills), &g_escapeConfig->kill.at(milestone)) << kills;
    }
    // 0 means that no course is open yet.
    for (const auto& [level, course] : Cases{{12, 0}, {13, 1}, {91, 7}, {150, 8}}) {
        EXPECT_EQ(highestOpenDriftCourse(level), course) << level;
    }
    EXPECT_THAT(g_drift->courses.at(2).xmlAssassinItems, testing::Not(testing::HasSubstr("*0")));
    EXPECT_EQ(bridgeMoneyPrice(3), 120000);
    EXPECT_EQ(bridgeGoldPrice(3), 2) << "half a gold a level, rounded up";
    // The good deeds of a crossing are 0 to 9; from 10 on, its mishaps.
    EXPECT_TRUE(isGoodBridgeEvent(9));
    EXPECT_FALSE(isGoodBridgeEvent(10));
}

TEST(BookHouseRules, FloorsOpenByLevelAndHoldTheirWalkers) {
    for (const auto& [level, floor] : Cases{{1, 1}, {39, 2}, {40, 3}, {150, 9}}) {
        EXPECT_EQ(preselectedBookFloor(level), floor) << level;
    }
    const BookHouseFloor& floor = g_bookshouse->kHouses.at(1);
    EXPECT_TRUE(isOnBookFloor(floor, {640 + 520, 550}));
    EXPECT_FALSE(isOnBookFloor(floor, {640 + 520, 551}));

    const BookHouseArea& area = floor.kAreas.at(1);
    // The spots differ from call to call, so many are drawn. ASSERT ends the test at the first
    // spot outside the circle.
    for (int step = 0; step < 200; ++step) {
        const MapSpot goal = roamingSpot(area);
        ASSERT_LE(std::hypot(goal.x - area.x, goal.y - area.y), area.r);
    }
}

TEST(BookHouseRules, HangupWheelsStandForTheValuesTheirWayRoundAndTheKeyByItsPlaceInTheHouse) {
    // The value wheels read 4, 3, 2, 1 from the top; a value never set stays at 0.
    for (const auto& [value, position] : Cases{{4, 1}, {3, 2}, {1, 4}, {0, 0}}) {
        EXPECT_EQ(lotWheelPosition(value), position) << value;
    }
    EXPECT_EQ(lotValueAt(2), 3);
    EXPECT_EQ(lotValueAt(0), 5) << "a wheel never set is sent as 5";

    // The key wheel holds the place in this list and not the kind itself: key 3 stands second and
    // gives 2.
    const std::vector<int> kinds{2, 3};
    const HangupSettings saved{.has_drawlot = 1,
                               .drawlot_type = BookHouseLotKind::Gold,
                               .drawlot_value = 4,
                               .has_special_drawlot = 1,
                               .lot_key = 3,
                               .lot_value = 30,
                               .special_drawlot_type = BookHouseLotKind::Money,
                               .special_drawlot_value = 1};
    const HangupWheels wheels = hangupWheelsOf(saved, kinds);
    EXPECT_EQ(wheels, (HangupWheels{.iDrawlot = 1,
                                    .iDrawlotType = 2,
                                    .iDrawlotValue = 1,
                                    .iSpecialDrawlot = 1,
                                    .iSpecialDrawlotType = 1,
                                    .iSpecialDrawlotValue = 4,
                                    .iLotKey = 2,
                                    .iLotValue = 30}));
    // Settings in range must come back unchanged after going through the wheels, or saving the
    // dialog untouched would alter them.
    EXPECT_EQ(hangupSettingsOf(wheels, kinds), saved);

    // A key that the house does not yield, or none, stands at the first kind and is sent as it.
    for (const int key : {0, 7}) {
        HangupSettings other = saved;
        other.lot_key = key;
        EXPECT_EQ(hangupWheelsOf(other, kinds).iLotKey, 1) << key;
        EXPECT_EQ(hangupSettingsOf(hangupWheelsOf(other, kinds), kinds).lot_key, 2) << key;
    }
    // Special settings never set go out as type 0, value 5 and count 0.
    const HangupSettings unset = hangupSettingsOf(hangupWheelsOf(HangupSettings{}, kinds), kinds);
    EXPECT_EQ(unset.special_drawlot_type, BookHouseLotKind::None);
    EXPECT_EQ(unset.special_drawlot_value, 5);
    EXPECT_EQ(unset.lot_value, 0);
    // The second house yields the first two kinds; a house that the table lacks yields none.
    EXPECT_EQ(houseResourceKinds(2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(houseResourceKinds(99).empty());
}

TEST(HuntBirdRules, ArrowsGoByLevel) {
    // Levels 1 to 3 share an arrow. Level 0 lies below each requirement and gets arrow 3, the same
    // as level 7, and not the first one.
    for (const auto& [level, arrow] : Cases{{0, 3}, {1, 1}, {3, 1}, {4, 2}, {7, 3}}) {
        EXPECT_EQ(arrowTypeForHuntLevel(level), arrow) << level;
    }
    // A table that lists no arrows still gives the field a bow.
    EXPECT_EQ(arrowTypeForHuntLevel(4, List<HuntArrowKind>{}), PLAIN_ARROW);
    EXPECT_EQ(arrowTypeForHuntLevel(0, List<HuntArrowKind>{{.arrowType = 2, .needHuntLvl = 1}}), 2);
}

// A model that the table lacks flies as the sparrow on the field, and has no picture in the gallery.
TEST(HuntBirdRules, ABirdsModelPicksItsAnimation) {
    struct Case {
        const char* model;
        BirdLook look;
        const char* action;
    };
    // Models are looked up as text, so a leading zero makes 01010241 an unknown one. The look
    // matters only for unknown models: 1010240 flies as the sparrow on the field but is empty in
    // the gallery.
    for (const auto& [model, look, action] : std::vector<Case>{
             {"1010241", BirdLook::Field, "106_1"},
             {"1010241", BirdLook::Gallery, "106_1"},
             {"1010299", BirdLook::Gallery, "106_24"},
             {"1010383", BirdLook::Field, "106_61"},
             {"1010240", BirdLook::Field, "106_20"},
             {"1010240", BirdLook::Gallery, ""},
             {"", BirdLook::Field, "106_20"},
             {"01010241", BirdLook::Gallery, ""},
         }) {
        EXPECT_EQ(getPetSuitActionName(model, look), action) << model;
    }
}

TEST(HuntBirdRules, TheStonesLimitTheCountOnlyWhereBothAllowMoreThanOne) {
    struct Case {
        HuntShopGood good;
        int left, stone1, stone2, most;
    };
    // In the third row 100 / 10 = 10 and 20 / 5 = 4, so 4 of the 9 left can be bought. When
    // nothing is left the answer is 0, and this goes before the rule that offers at least one.
    for (const auto& [good, left, stone1, stone2, most] : std::vector<Case>{
             {{.stone1 = 500, .stone2 = 50}, 30, 700, 1000, 20},  // one of the first stone does not bind
             {{.stone1 = 500, .stone2 = 50}, 5, 700, 1000, 5},
             {{.stone1 = 10, .stone2 = 5}, 9, 100, 20, 4},
             {{.stone1 = 10, .stone2 = 5}, 9, 100, 4, 9},  // too few of the second: the first decides
             {{.stone2 = 5}, 9, 0, 20, 4},
             {{.stone1 = 20}, 9, 0, 0, 1},  // none at all still offers one
             {{.stone1 = 20}, 0, 500, 0, 0},
         }) {
        EXPECT_EQ(mostAffordable(good, left, stone1, stone2), most) << good.stone1 << "/" << good.stone2;
    }
}

TEST(TravelRules, PricesRiseToTheirCaps) {
    EXPECT_EQ(travelActionPointPrice(2), 15);
    // The cap is read from the table so that it may be retuned there, and 99 purchases lie far
    // enough along to reach it.
    EXPECT_EQ(travelActionPointPrice(99), g_travel->addActionCostMax);
    EXPECT_EQ(travelBossAttackPrice(1), 20);
    EXPECT_EQ(travelBossAttackPrice(99), g_travel->atkBossCostMax);
}

TEST(FirstRechargeRules, AGiftNeedsMoreThanItsThreshold) {
    // The first gift has a threshold of 0 and still needs a payment, since the comparison is
    // strict.
    EXPECT_FALSE(g_firstRecharge->giftAfter(0)->isEarnedBy(0));
    EXPECT_TRUE(g_firstRecharge->giftAfter(0)->isEarnedBy(1));
    EXPECT_EQ(g_firstRecharge->giftAfter(1)->target(), 800);
    // After the second gift there is none and the pointer is null, so a caller has to test it
    // before use.
    EXPECT_EQ(g_firstRecharge->giftAfter(2), nullptr);
}

}  // namespace
}  // namespace ink::test
