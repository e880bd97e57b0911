/*
 * Checks the rules around equipment and the estate: strengthening costs, rerolled attributes,
 * composing, recasting at the foundry, building prices and two packet layouts. Tests fill
 * allEquipments by hand and ask the rule functions what they make of it. The two benches hold item
 * ids and not items, so after the store changes they must be told to drop what is gone or no
 * longer fits. Several tests differ only in whether an item is worn, timed, strengthened or
 * already recast, as those marks decide which items a rule accepts.
 */
#include <gmock/gmock.h>

#include "game/formulas/skill_equip.h"
#include "game/state/Composition.h"
#include "game/state/EstateShops.h"
#include "game/state/EstateStore.h"
#include "game/state/Foundry.h"
#include "game/state/ItemStore.h"
#include "game/state/Refining.h"
#include "game/state/RoleStore.h"
#include "game/state/Strengthening.h"
#include "game/tables/xml_items.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

using ForgeRules = StateTest;

constexpr int SWORD = 402000;
constexpr int CRYSTAL = 400062;
constexpr int HERO = 100000;

TEST_F(ForgeRules, TheWholeBodyEstimateSpendsSlotBySlot) {
    // The sword, model 402030, is second in the store but is strengthened first, so the estimate
    // follows the order of the slots and not that of the store.
    allEquipments = {{.id = 1, .model_id = 402031, .count = 1, .hero_id = HERO},
                     {.id = 2, .model_id = 402030, .count = 1, .hero_id = HERO}};
    g_leadHero.level = 3;
    const double sword = strengthenCost(allEquipments[1], 3);
    const double firstStep = nextLevelCost(allEquipments[0]);
    EXPECT_EQ(getFirstEquipStrengthenMoney(HERO), nextLevelCost(allEquipments[1]));

    // Just enough to bring the sword to level 3 and the other item up one level. With one coin
    // less that second step drops out, and the estimate falls back to the sword's cost alone.
    g_leadHero.money = sword + firstStep;
    EXPECT_EQ(strengthenWholeBodyCost(HERO), sword + firstStep);
    g_leadHero.money -= 1;
    EXPECT_EQ(strengthenWholeBodyCost(HERO), sword);
    // Items that have reached the lead hero's level, 3 here, have nothing more to buy.
    allEquipments[0].lvl = allEquipments[1].lvl = 3;
    EXPECT_EQ(strengthenWholeBodyCost(HERO), 0);
}

// The list goes by type, the later of two of a type standing; the earrings follow, all of them, in store order.
TEST_F(ForgeRules, AHerosItemsGoByTypeAndEveryEarringFollows) {
    constexpr int EARRING = 402006;
    allEquipments = {{.id = 1, .model_id = EARRING, .count = 1, .hero_id = HERO},
                     {.id = 2, .model_id = SWORD, .count = 1, .hero_id = HERO},
                     {.id = 3, .model_id = EARRING, .count = 1, .hero_id = HERO},
                     {.id = 4, .model_id = SWORD, .count = 1, .hero_id = HERO, .expire_time = 60},
                     {.id = 5, .model_id = EARRING, .count = 1, .hero_id = HERO},
                     {.id = 6, .model_id = SWORD, .count = 1}};
    // Of the two worn swords, 2 and 4, the later one stands, its expiry time notwithstanding.
    // Sword 6 is worn by nobody and is left out.
    EXPECT_THAT(sortHeroEquipments(HERO), ElementsAre(4, 1, 3, 5));
}

TEST_F(ForgeRules, RowsKeepTheirPlacesAndCompareAsShown) {
    using enum AttrChange;
    // Kind 8 is missing from the roll and kind 12 comes back as 0, which counts as gone too. Their
    // places in the list go to the new kinds, 8's to 13 and 12's to 14, so the rows that stay do
    // not shift.
    const AttrMap current{{6, 5}, {7, 12.7}, {8, 3}, {9, 4}, {10, 0.0512}, {11, 0.02}, {12, 1}};
    const AttrMap rolled{{6, 5}, {7, 12.2}, {9, 3}, {10, 0.0514}, {11, 0.03}, {12, 0}, {13, 9}, {14, 2}};
    // 12.7 and 12.2 are the Same because both are cut to 12; rounding would make them 13 and 12.
    // Likewise 0.0512 and 0.0514 differ only in a digit that is not shown, while 0.02 and 0.03 do
    // differ.
    const std::vector<RerolledAttr> rows{{6, 5, Locked},     {7, 12.2, Same},    {13, 9, NewType}, {9, 3, Lower},
                                         {10, 0.0514, Same}, {11, 0.03, Higher}, {14, 2, NewType}};
    EXPECT_EQ(compareReroll(current, rolled, {{6, 5}}), rows);
}

TEST_F(ForgeRules, ARecipeMayNeedOneModelTwice) {
    allEquipments = {{.id = 1, .model_id = SWORD, .count = 1},
                     {.id = 2, .model_id = SWORD, .count = 1},
                     {.id = 3, .model_id = SWORD, .count = 1, .stone_id = 256},
                     {.id = 4, .model_id = SWORD, .count = 1, .hero_id = HERO},
                     {.id = 5, .model_id = SWORD, .count = 1, .expire_time = 60}};
    const CompositeTarget recipe{.needItem = {{.id = SWORD}, {.id = SWORD}}};
    CompositeBench bench(1, recipe);
    // Sword 3 carries a stone and cannot be put in, though it is listed among the candidates
    // below.
    EXPECT_FALSE(bench.put(3));
    EXPECT_TRUE(bench.put(1));
    // The list runs once for each need of the recipe, so two needs of one model give 2 and 3
    // twice. Sword 1 is on the bench already, 4 is worn and 5 expires.
    EXPECT_THAT(bench.candidates(), ElementsAre(2, 3, 2, 3));
    EXPECT_TRUE(bench.put(2));
    EXPECT_THAT(bench.slots(), ElementsAre(1, 2));

    // The second argument is a change and not a new count: the only sword of item 1 is used up,
    // and dropMissing has to free its slot.
    setCurrentItemCount(1, -1);
    bench.dropMissing();
    EXPECT_FALSE(bench.isComplete());
}

TEST_F(ForgeRules, ListsStonesFirstAndKeepsTheFirstStone) {
    const int limit = g_items.at(CRYSTAL).stackLimit;
    allEquipments = {{.id = 1, .model_id = SWORD, .count = 1, .hero_id = HERO},
                     {.id = 2, .model_id = CRYSTAL, .count = limit + 5},
                     {.id = 3, .model_id = CRYSTAL + 1, .count = 1},
                     {.id = 4, .model_id = SWORD, .count = 1, .qnt_type = 1},
                     {.id = 5, .model_id = CRYSTAL, .count = 1, .expire_time = 60}};
    // A stack above the limit is listed in parts, here a full one and the remaining 5. The worn
    // sword still counts as equipment for the foundry, while the recast sword 4 and the expiring
    // crystal 5 are left out.
    EXPECT_EQ(sortFoundryEquipsAndStones(), (std::vector<FoundryEntry>{{2, limit}, {2, 5}, {3, 1}, {1, 1}}));

    FoundryBench bench;
    const auto slots = [&bench] { return std::array{bench.equip_id, bench.first_stone_id, bench.second_stone_id}; };
    // The second 3 finds no room, because one crystal cannot fill both stone slots. 4 and 5 are
    // refused for the same marks that keep them off the list.
    for (const int id : {3, 3, 4, 5}) bench.placeFoundryItem(id);
    EXPECT_THAT(slots(), ElementsAre(0, 3, 0));
    bench.takeOutFoundryItems(3);
    // With both stone slots taken, the last 2 replaces the 3 in the second slot and leaves the
    // first alone. The stack is large enough to fill both.
    for (const int id : {1, 2, 3, 2}) bench.placeFoundryItem(id);
    EXPECT_THAT(slots(), ElementsAre(1, 2, 2));
    // A stone lying in both slots is taken out of the second one first.
    bench.takeOutFoundryItems(2);
    EXPECT_THAT(slots(), ElementsAre(1, 2, 0));
}

// What a recast has changed or used up leaves the bench; of a stack now too small for both stone slots, slot 1 keeps
// its stone.
TEST_F(ForgeRules, TheBenchDropsWhatTheFoundryTakesNoMore) {
    allEquipments = {{.id = 1, .model_id = SWORD, .count = 1},
                     {.id = 2, .model_id = CRYSTAL, .count = 2},
                     {.id = 3, .model_id = SWORD, .count = 1}};
    FoundryBench bench;
    const auto slots = [&bench] { return std::array{bench.equip_id, bench.first_stone_id, bench.second_stone_id}; };
    for (const int id : {1, 2, 2}) bench.placeFoundryItem(id);
    bench.dropWhatNoLongerFits();
    EXPECT_THAT(slots(), ElementsAre(1, 2, 2));

    // A sword with a quality type no longer fits, so it leaves the bench; the stack, down from two
    // crystals to one, can fill only slot 1.
    allEquipments[0].qnt_type = 2;
    setCurrentItemCount(2, -1);
    bench.dropWhatNoLongerFits();
    EXPECT_THAT(slots(), ElementsAre(0, 2, 0));

    bench.placeFoundryItem(3);
    setCurrentItemCount(2, -1);
    bench.dropWhatNoLongerFits();
    EXPECT_THAT(slots(), ElementsAre(3, 0, 0));
}

TEST_F(ForgeRules, FoundryIconsTellTheCountOfTheirPartOfTheStack) {
    constexpr int SHARD = 402110;
    const int limit = g_items.at(CRYSTAL).stackLimit;
    allEquipments = {{.id = 1, .model_id = SWORD, .count = 1},
                     {.id = 2, .model_id = SWORD, .count = 3},
                     {.id = 3, .model_id = CRYSTAL, .count = limit + 5},
                     {.id = 4, .model_id = SHARD, .count = 3},
                     {.id = 5, .model_id = SHARD, .count = 7}};
    // Whether a count is shown goes by the whole stack: a lone sword shows nothing, but one of
    // three shows 1. Shards show what is needed while the stack falls short, as in 3/5. A part of
    // 2 from a stack of 7 shows only 2, since the stack as a whole has enough.
    const struct {
        FoundryEntry entry;
        std::string shown;
    } cases[] = {{{1, 1}, ""},  {{2, 1}, "1"},   {{3, limit}, std::to_string(limit)},
                 {{3, 5}, "5"}, {{4, 3}, "3/5"}, {{5, 2}, "2"}};
    for (const auto& [entry, shown] : cases) EXPECT_EQ(foundryCountText(entry), shown) << entry.itemId;
}

TEST_F(ForgeRules, OddsGoByTheBracketOfTheUseLevel) {
    // The use level bounds what a score can reach: 9999 gets no further than 3 at level 49 and 0
    // at level 0, while 601 reaches 4 at level 52. Scores 29 and 30 sit on either side of a
    // threshold.
    const struct {
        int useLevel{}, score{};
        FoundingOdds odds;
    } cases[] = {{52, 29, {0, 100}},   {52, 30, {1, 100}}, {59, 45, {2, 25}},  {52, 601, {4, 100}},
                 {49, 9999, {3, 100}}, {19, 17, {2, 100}}, {0, 9999, {0, 100}}};
    for (const auto& [useLevel, score, odds] : cases)
        EXPECT_EQ(foundingOdds(useLevel, score), odds) << useLevel << ' ' << score;
}

TEST_F(ForgeRules, TheRestOfALevelCostsGold) {
    using enum EstateBuilding;
    // The three calls start at different points of a level: nothing of 100, half with 547 of 1094,
    // and a third with 21 of 63. Only what is still missing is paid for.
    EXPECT_EQ(calcEstateBuildingLevelupGoldCost(Blacksmith, {10, 0}, 100, 1), 20);
    EXPECT_EQ(calcEstateBuildingLevelupGoldCost(Foundry, {20, 547}, 1094, 1), 30);
    EXPECT_EQ(calcEstateBuildingLevelupGoldCost(Foundry, {7, 21}, 63, 1), 15);
}

TEST_F(ForgeRules, AGoodIsTheFirstPlainStack) {
    // None of these is plain: the first is strengthened, the second has a quality type and the
    // third expires.
    allEquipments = {{.id = 1, .model_id = SWORD, .count = 1, .lvl = 1},
                     {.id = 2, .model_id = SWORD, .count = 1, .qnt_type = 1},
                     {.id = 3, .model_id = SWORD, .count = 1, .expire_time = 60}};
    EXPECT_EQ(findBuildGood(SWORD), nullptr);
    allEquipments.push_back({.id = 4, .model_id = SWORD, .count = 1});
    // The result points into the store itself and is not a copy.
    EXPECT_EQ(findBuildGood(SWORD), &allEquipments.back());
}

TEST_F(ForgeRules, EstateLayouts) {
    // A failure is the result byte alone; the item fields follow only on success.
    EXPECT_EQ(hexOf(Packet_S2C_BuildItemResult{.result = BuildResult::ESTATE_RESULT_FAILED}), "01");
    EXPECT_EQ(hexOf(Packet_S2C_BuildItemResult{.item_type = 1, .new_item_id = 2, .new_model_id = 3}),
              hex("00 01 0200000000000000 03000000") + zeros(20));
    const Packet_S2C_GetEstateInfoResult estate{
        .estateName = "A", .hallLvl = 2, .targetBooths = {{.boothID = 3, .heroID = 4}}, .servantLvl = 5};
    // Numbers go low byte first. The name and the list of booths each start with a two-byte count,
    // so 0100 comes before 41, the letter A, and again before booth 3. The runs of zeros are
    // fields left at their defaults.
    EXPECT_EQ(hexOf(estate),
              "010041" + zeros(41) + "02000000" + zeros(9) + "010003" + zeros(17) + "0400000005" + zeros(6));
}

}  // namespace
}  // namespace ink::test
