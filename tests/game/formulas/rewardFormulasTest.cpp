/*
 * Pins the rules for rewards, task boards, trials, shops and the roulette. Price checks sit on
 * both sides of each tier or rounding step, while checks of lists and chains also ask for the
 * place just past the end, where the rules answer with null or a sentinel. Much of the expected
 * data comes from the shipped tables, so editing a table row can fail a test without any change in
 * a formula. The roulette test differs in that it drives the step function in a loop, as an
 * animation would, and checks where the spin lands.
 */
#include <gmock/gmock.h>

#include "game/formulas/rewards.h"
#include "game/formulas/roulette.h"
#include "game/formulas/sects.h"
#include "game/formulas/shops.h"
#include "game/formulas/taskBoards.h"
#include "game/formulas/tower.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_activeness.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_login_reward.h"
#include "game/tables/xml_offlineReward.h"
#include "game/tables/xml_rewardpack.h"
#include "game/tables/xml_scene.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// The thresholds need not be evenly spaced; the bar still gives each box 0.2 and interpolates
// within it. The second argument counts the boxes already reached, and with all five the bar is
// full whatever the score.
TEST(TaskBoards, EveryDailyBoxTakesAFifthOfTheBar) {
    const List<int>& score = g_dailyTaskConfig->score;
    // This is an integer division, so the exact 0.1 relies on an even first threshold; the
    // midpoint further down needs an even sum in the same way.
    EXPECT_DOUBLE_EQ(dailyScoreShare(score.at(1) / 2, 0), 0.1);
    EXPECT_DOUBLE_EQ(dailyScoreShare(score.at(1), 1), 0.2);
    EXPECT_DOUBLE_EQ(dailyScoreShare((score.at(2) + score.at(3)) / 2, 2), 0.5);
    EXPECT_DOUBLE_EQ(dailyScoreShare(0, 5), 1);
}

TEST(TaskBoards, AnotherDailyTaskCostsTheBaseAndARiseForEachBoughtBefore) {
    // A negative count is priced like none bought; three bought before give 20 + 3 x 5 = 35.
    const std::tuple<int, int> purchases[]{{-1, 20}, {0, 20}, {1, 25}, {3, 35}};
    for (const auto& [bought, cost] : purchases) EXPECT_EQ(calcDailyTaskBuyCost(bought, 20, 5), cost) << bought;
}

TEST(TaskBoards, CityTasksCountDegreesAndIndexesFromZero) {
    // Stops the test here on null, because the next line dereferences the result.
    ASSERT_NE(cityTaskReward(0, 0), nullptr);
    EXPECT_GT(cityTaskReward(0, 0)->gangcontris, 0);
    EXPECT_NE(cityTaskReward(7, 4), nullptr);
    // Index 4 is the last, so 5 yields null instead of a neighbouring row.
    EXPECT_EQ(cityTaskReward(7, 5), nullptr);
}

TEST(TaskBoards, ActivenessListsUnfinishedTasksFirstAndOpensChestsByScore) {
    const auto onceEach = [](int task) { return task == 2 ? 10 : 1; };
    EXPECT_THAT(activenessTasksOfTab(1, onceEach), ElementsAre(1, 3, 2, 4));
    // Completed tasks go behind the open ones by exchanges, which turn their own order round.
    const auto firstAndThirdDone = [](int task) { return task == 1 || task == 3 ? 10 : 0; };
    // Tasks 1 and 3 are done. Task 1 trades places with 2, giving 2, 1, 3, 4, and then with 4,
    // giving 2, 4, 3, 1. A stable sort would leave 1 before 3 and fail here.
    EXPECT_THAT(activenessTasksOfTab(1, firstAndThirdDone), ElementsAre(2, 4, 3, 1));
    EXPECT_EQ(activenessTasksOfTab(ALL_ACTIVENESS_TABS, onceEach).size(), 29U);

    // The score gate includes 260 itself. Enough score is not sufficient, though: the second
    // argument carries what was claimed before, and 3 closes chest 2.
    EXPECT_TRUE(canClaimActivenessChest(5, 0, 260));
    EXPECT_FALSE(canClaimActivenessChest(5, 0, 259));
    EXPECT_FALSE(canClaimActivenessChest(2, 3, 260));
    EXPECT_DOUBLE_EQ(activenessShare(61), 0.2);
}

TEST(TaskBoards, ALockedChestTellsItsMoneyRoundedDownAndKeepsALineForNoPrestige) {
    ActivenessChest chest;
    chest.needScore = 80;
    chest.money = 1500.7;
    chest.item = {{.id = 403600, .count = 2}, {.id = 1, .count = 5}};
    const std::string money = commonText("common.label.money");
    // An item that the tables do not know is left out.
    EXPECT_THAT(activenessChestLines(chest),
                ElementsAre(commonText("BRISK_2", 80), money + "*1500", "", g_items.at(403600).itemName + "*2"));

    chest.prestige = 30;
    EXPECT_EQ(activenessChestLines(chest).at(2), commonText("common.label.prestige") + "*30");
}

TEST(Rewards, ChainsEndAfterTheirLastRow) {
    // The argument is the place of a row, not a day: place 3 is followed by the row of day 5, and
    // place 5, the row of day 7, is the last. The 100 then stands for no further day.
    EXPECT_EQ(nextLoginRewardDay(3), 5);
    EXPECT_EQ(nextLoginRewardDay(5), 100);

    EXPECT_EQ(findOnlineRewardStep(1)->reward.gold, 10);
    EXPECT_EQ(findOnlineRewardStep(2)->reward.money, 20000);
    EXPECT_EQ(findOnlineRewardStep(4)->reward.item.at(1).id, 400062);
    // Past the last step the result is null, so callers have to test it before reading the reward.
    EXPECT_EQ(findOnlineRewardStep(7), nullptr);
}

// The daily rows run from VIP level 0 to 12, the lowest and the highest as shipped; the login days rise.
TEST(Rewards, LoginRewardsHoldADailyRowPerVipLevelAndRisingDays) {
    const auto& daily = g_login_reward->daily_rewards;
    ASSERT_EQ(daily.size(), 13U);
    for (int level = 0; level <= 12; ++level) ASSERT_NE(daily.find(level), nullptr) << level;
    // The type needs a name so that the braced list in the loop can be deduced from its first
    // element.
    struct Telling {
        int level;
        double money;
        int prestige, xiuwei, gangcontris;
    };
    for (const auto& [level, money, prestige, xiuwei, gangcontris] :
         {Telling{0, 50000, 100, 50, 300}, Telling{12, 400000, 1000, 200, 1500}}) {
        const ResourceReward& row = daily.at(level);
        EXPECT_EQ(row.money, money) << level;
        EXPECT_EQ(row.prestige, prestige) << level;
        EXPECT_EQ(row.xiuwei, xiuwei) << level;
        EXPECT_EQ(row.gangcontris, gangcontris) << level;
        EXPECT_EQ(row.item.size(), 4U) << level;
        // One sum checks four fields at once, which holds as long as none of them is negative.
        EXPECT_EQ(row.exp + row.gold + row.antecedent + row.stamina, 0) << level;
    }
    std::vector<int> days;
    // Places count from 1, and the walk ends at the first place without a row.
    for (std::int64_t place = 1; const LoginDayReward* row = g_login_reward->login_reward.find(place); ++place)
        days.push_back(row->day);
    EXPECT_THAT(days, ElementsAre(1, 2, 3, 5, 7));
}

TEST(Rewards, AreScaledByDaysAndRatios) {
    EXPECT_EQ(offlineRewardItems(g_offlineReward->offlineReward.at(2), 30).at(0).count, 10 * 30 * 2);

    // The ratio is applied to 1000 prestige and 1500 contribution: 333.7 rounds to 334 and 500.55
    // to 501.
    const ResourceReward commission = allianceCommission(0.3337);
    EXPECT_EQ(commission.prestige, 334);
    EXPECT_EQ(commission.gangcontris, 501);
    // A half goes to the even number, as the commission's lines print it.
    for (const auto& [ratio, prestige] : {std::pair{0.0005, 0}, {0.0015, 2}, {0.0025, 2}, {0.0035, 4}}) {
        EXPECT_EQ(allianceCommission(ratio).prestige, prestige) << ratio;
    }
}

TEST(Trials, TowerResetsArePricedByTier) {
    // A tier spans five resets: the fifth still costs 10, the sixth to the tenth 20, the eleventh
    // 30.
    for (const auto& [reset, gold] : {std::pair{5, 10}, {6, 20}, {10, 20}, {11, 30}}) {
        EXPECT_EQ(towerResetPrice(reset), gold) << "reset " << reset;
    }
    // Four resets are already made, so the three to pay are the fifth, sixth and seventh, which
    // straddle two tiers.
    EXPECT_EQ(towerResetsCost(4, 3), 10 + 20 + 20);
    EXPECT_EQ(towerFloorCount(), g_tower->floorList.size());
}

TEST(Trials, OnlyTheFirstSectIsFreeToChoose) {
    const auto& sects = g_sectsConfig->list;
    // The last argument is a condition that the first sect does without. The second sect needs it
    // together with its level, and there the level itself is enough.
    EXPECT_TRUE(canChooseSect(sects.at(1), 1, false));
    EXPECT_FALSE(canChooseSect(sects.at(2), 99, false));
    EXPECT_FALSE(canChooseSect(sects.at(2), sects.at(2).level - 1, true));
    EXPECT_TRUE(canChooseSect(sects.at(2), sects.at(2).level, true));
    EXPECT_EQ(sectNpcCount(sects.at(1), SECT_HARD), 9);
}

TEST(Trials, ASectHangUpCostsKeysBySweepAndGoldByStartedMinute) {
    EXPECT_EQ(sectKeysPerRun(SECT_NORMAL), 1);
    EXPECT_EQ(sectKeysPerRun(SECT_HARD), 3);
    // One gold a started minute in the sample world.
    for (const auto& [seconds, gold] : {std::pair{61.0, 2.0}, {60.0, 1.0}, {0.5, 1.0}, {1200.0, 20.0}}) {
        EXPECT_EQ(sectHangUpFinishPrice(seconds), gold) << seconds << " seconds";
    }
}

TEST(Shops, TheSellerRoundsUpOnceAfterBothDiscounts) {
    // Three pieces at 5 make 15. The 85 is the percentage that is paid and the 10 a percentage
    // taken off, as 100 and 0 leave the next price whole; the fraction left over is rounded up to
    // 12.
    EXPECT_EQ(sellerPrice({.gold = 5}, 3, 85, 10), 12);
    EXPECT_EQ(sellerPrice({.gold = 50}, 2, 100, 0), 100);
    // Two zeros mean an offer without time limits. Otherwise the start is exclusive: at 500 an
    // offer from 500 to 600 is not yet on.
    EXPECT_TRUE(isSellerOfferOn(0, 0, 500));
    EXPECT_FALSE(isSellerOfferOn(500, 600, 500));
    EXPECT_EQ(merchantNpcOf(g_sceneConfig.at(700002)), 300015);
    // A scene without a merchant gives 0, not an error.
    EXPECT_EQ(merchantNpcOf(g_sceneConfig.at(700001)), 0);
}

TEST(Shops, TheMerchantRoundsUpTheCityDiscountBeforeTheSurcharge) {
    struct Case {
        int gold, cityDiscount;
        double surcharge, price;
    };
    // The discount is a percentage and the surcharge a flat amount: 25 less 5% is 23.75, rounded
    // up to 24, and 5 more make 29.
    for (const Case& c :
         {Case{100, 0, 0, 100}, {100, 5, 0, 95}, {25, 0, 0, 25}, {25, 5, 0, 24}, {25, 0, 5, 30}, {25, 5, 5, 29}}) {
        EXPECT_EQ(merchantPrice(c.gold, c.cityDiscount, c.surcharge), c.price) << c.gold << " " << c.cityDiscount;
    }
}

TEST(Shops, TheDiscountGoodsChangeAtFourInTheMorning) {
    // The countdown runs to 3:59:59, one second short of the change, so at four o'clock sharp it
    // starts again at a full day less one second.
    EXPECT_EQ(secondsUntilCommodityChange(4, 0, 0), 86'399);
    EXPECT_EQ(secondsUntilCommodityChange(3, 59, 30), 29);
    EXPECT_EQ(secondsUntilCommodityChange(0, 0, 0), 4 * 3600 - 1);
    EXPECT_EQ(secondsUntilCommodityChange(23, 59, 59), 4 * 3600);
    EXPECT_EQ(secondsUntilCommodityChange(12, 30, 0), 15 * 3600 + 30 * 60 - 1);
}

// A spin moves one slot a tick in its first and last quarter and two in between, and ends on the reward.
TEST(Roulette, ASpinEndsOnItsRewardAfterItsSteps) {
    struct Case {
        int from, to, steps, ticks;
    };
    // The length of a spin is 72 + to - from, six full rounds adjusted by the distance. It
    // therefore lies between 61 and 83, and a spin back to its own slot still turns 72 steps.
    for (const Case& c : {Case{0, 5, 77, 57}, Case{11, 0, 61, 45}, Case{0, 11, 83, 61}, Case{4, 4, 72, 54}}) {
        const int total = rouletteSpinSteps(c.from, c.to);
        EXPECT_EQ(total, c.steps);
        int done = 0, ticks = 0;
        // The step function returns 0 once all steps are done, which ends the loop; a double step
        // that overshot the total would fail the check below.
        while (const int step = rouletteStepAt(done, total)) {
            done += step;
            ticks += 1;
        }
        EXPECT_EQ(done, total);
        EXPECT_EQ(ticks, c.ticks) << c.from << " to " << c.to;
        EXPECT_EQ((c.from + done) % ROULETTE_SLOTS, c.to);
    }
    // From slot 1 to reward 5: twenty single steps, twenty double ones, seventeen single ones.
    EXPECT_EQ(rouletteStepAt(19, 77), 1);
    // A quarter of 77 is 19 in whole steps: single steps last through 19 done, and double ones
    // through 77 - 19 = 58.
    EXPECT_EQ(rouletteStepAt(20, 77), 2);
    EXPECT_EQ(rouletteStepAt(58, 77), 2);
    EXPECT_EQ(rouletteStepAt(60, 77), 1);
    // Twelve slots take 30 degrees each, and the angle points at the middle of a slot: 5.5 x 30 =
    // 165.
    EXPECT_EQ(rouletteSlotAngle(6), 165);
}

TEST(Shops, ThePrestigeListStopsAtTheFirstLockedRow) {
    // The row opens at exactly 1500000, so one point less leaves the list shorter by one.
    EXPECT_EQ(listedPrestigeGoods(1499999).size(), 1U);
    EXPECT_EQ(listedPrestigeGoods(1500000).size(), 2U);
    EXPECT_EQ(listedPrestigeGoods(9000000).size(), 41U);
    // The limit is the smaller of what the prestige pays for, 1499 / 500 rounded down to 2, and
    // the number still allowed.
    EXPECT_EQ(prestigeExchangeLimit({.cost = 500}, 1499, 5), 2);
    EXPECT_EQ(prestigeExchangeLimit({.cost = 500}, 1499, 1), 1);

    // Nine cards within reach and a locked tenth take four lines; the list is never lower than 240.
    for (const auto& [cards, height] : {std::pair{1, 240.0}, {9, 240.0}, {10, 299.0}, {13, 374.0}}) {
        EXPECT_EQ(prestigeListHeight(cards), height) << cards;
    }
}

}  // namespace
}  // namespace ink::test
