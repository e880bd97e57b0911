/*
 * Pins the results of the hero and item rules, from prices and reroll costs to source hints,
 * recruitment gates, skill and buff texts and chat masking. Cases of one kind pass plain arguments
 * and compare exact results, often on both sides of a threshold, so a moved boundary fails on its
 * own row. Cases of the other kind look rows up by id in the loaded global tables, so they depend
 * on the table data as well as on the formula. The reroll case also switches the tables between
 * editions while it runs.
 */
#include <gmock/gmock.h>

#include "game/formulas/composition.h"
#include "game/formulas/config.h"
#include "game/formulas/recruitment.h"
#include "game/formulas/reroll.h"
#include "game/formulas/skills.h"
#include "game/tables/xml_KeyWord.h"
#include "game/tables/xml_buffs.h"
#include "game/tables/xml_chat.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_skillconfig.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// A point costs the base until 50 are bought and twice the base from there, so a purchase can
// straddle both tiers: ten points after 45 cost 5 x 2 + 5 x 4 = 30. When the gold falls short, the
// result is no price but minus the number of points that it covers. With 15 gold after 45, five
// points take 10 and a sixth makes 14, hence -6. Callers must therefore look at the sign before
// they use the result as a cost.
TEST(Prices, StaminaIsPricedInTiers) {
    const struct {
        int hoped, bought;
        double gold, base, expected;
    } cases[] = {
        {10, 0, 1000, 2, 20}, {10, 45, 1000, 2, 30}, {10, 50, 1000, 2, 40}, {10, 45, 15, 2, -6},
        {10, 45, 7, 2, -3},   {10, 0, 5, 2, -2},     {0, 45, 15, 2, 0},     {10, 45, 0, 0, 0},
    };
    for (const auto& [hoped, bought, gold, base, expected] : cases) {
        EXPECT_EQ(calcBuyStaminaPrice(hoped, bought, gold, base), expected) << bought << " bought, gold " << gold;
    }
}

// These prices climb by steps and then stay flat, so the rows sit just before, on and beyond the
// steps.
TEST(Prices, RiseUpToTheirCaps) {
    // The cost is the count times 10 up to a count of 4. A count of 0 takes the capped price of 40
    // too, not a price of nothing.
    for (const auto& [opened, cost] : {std::pair{1, 10}, {3, 30}, {4, 40}, {9, 40}, {0, 40}}) {
        EXPECT_EQ(calcForceOpenCost(opened, 10), cost) << opened;
    }
    // The price rises by its first value of 20 after every five times and stops at 100: times 4 is
    // still in the first step, times 5 opens the second, and times 25 would reach 120 without the
    // cap.
    for (const auto& [times, cost] : {std::pair{4, 20}, {5, 40}, {25, 100}}) {
        EXPECT_EQ(calcInnerforceCost(times, 20, 100), cost) << times;
    }
    // The first argument is the number already made, counted from zero: after 3, four more fall on
    // times 3, 4, 5 and 6, which is 20 + 20 + 40 + 40.
    EXPECT_EQ(calcInnerforceCostTotal(3, 4, 20, 100), 120);
    // Times 7 to 20 cross three steps and end on the first one at the cap.
    EXPECT_EQ(calcInnerforceCostTotal(7, 14, 20, 100), 3 * 40 + 5 * 60 + 5 * 80 + 100);
    // A count that a reply names can be any 32-bit number, or more once it is added to those made.
    constexpr std::int64_t MANY = 5'000'000'000;
    // The first twenty fill the four steps below the cap, and all the others cost 100.
    EXPECT_EQ(calcInnerforceCostTotal(0, MANY, 20, 100), 5 * (20 + 40 + 60 + 80) + 100.0 * (MANY - 20));
    EXPECT_EQ(calcGoldToMoney(3), 60000);
    EXPECT_EQ(nextBagCellPrice(50, 0), 5);
    EXPECT_EQ(nextBagCellPrice(55, 1), 10);
    EXPECT_EQ(nextBagCellPrice(90, 0), 50);
}

// The expected triple ends with the gold that stands in for points. Without locks the first number
// is 100 times the level, as 45 gives 4500. The score has to cover the whole second number: with
// three locks at level 70, 15000 pays it exactly, while 14999 turns it into 0 and asks 160 gold
// instead. With six locks gold is asked even at a score of 1e9.
TEST(Reroll, CostsStonesWhileTheyLastAndLocksAreFew) {
    const struct {
        int level{}, locks{};
        double score{};
        RerollCost cost;
    } cases[] = {
        {45, 0, 200, {4500, 200, 0}},      {46, 0, 1000, {4600, 350, 0}},   {120, 0, 1e6, {12000, 2000, 0}},
        {70, 3, 15000, {70000, 15000, 0}}, {70, 3, 14999, {70000, 0, 160}}, {70, 6, 1e9, {200000, 0, 640}},
    };
    for (const auto& [level, locks, score, cost] : cases) EXPECT_EQ(rerollCost(level, locks, score), cost) << level;

    // The rules text comes from the tables, so its splitting is checked against the wording of
    // both editions.
    for (const std::string_view edition : {"vi", "zh"}) {
        useTables(edition);
        const std::vector<std::string> lines = rerollRuleLines();
        ASSERT_EQ(lines.size(), 4U) << edition;
        // Each sentence is one line, begun with its own number: the cost, gold for missing points, locks, quality.
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_TRUE(lines[line].starts_with(std::to_string(line + 1) + ".")) << edition << ": " << lines[line];
        }
    }

    // A ";" parts lines too, and no more than four are shown.
    const struct {
        std::string_view text;
        std::vector<std::string> lines;
    } texts[] = {
        {"1.a2.b3.c4.d", {"1.a", "2.b", "3.c", "4.d"}},
        {"1.a;b2.c", {"1.a", "b", "2.c"}},
        {"1.a2.b3.c4.d 2.e", {"1.a", "2.b", "3.c", "4.d "}},
    };
    // A digit followed by a dot opens a new line even without a space before it, while a ";" parts
    // lines and is itself dropped. In the last text the fifth part, "2.e", is cut off, but the
    // space before it stays at the end of "4.d ".
    for (const auto& [text, lines] : texts) EXPECT_EQ(rerollRuleLines(text), lines) << text;
}

TEST(Composition, HintsNameTheInstancesOrShowTheComposedText) {
    // Types and values pair up by position: type 4 takes its instance name from 900001 and type 5
    // from 810001, which is row 1 of the team table. The 0 beside type 1 is a filler that keeps
    // the later pairs aligned.
    EXPECT_EQ(materialHint({.id = 402100, .types = {1, 4, 5}, .values = {0, 900001, 810001}}),
              fmt::format("寒铁\n铁匠铺打造获得\n点击后切换至山庄界面\n{0}副本中击杀小怪获得\n点击后切换至副本界面\n"
                          "{1}剧情副本中获得\n点击后切换至剧情副本界面",
                          g_openedCopyConfig->copyList.at(900001).name, g_copyConfig->team.at(1).Name));
    // Without an instance the mark stays; an id below the team instances names none.
    EXPECT_EQ(materialHint({.id = 402100, .types = {2, 7}, .values = {0, 5}}),
              "寒铁\n#处购买获得\n点击后切换至购买界面\n副本中攻击BOSS获得\n点击后切换至副本界面");
    // The list of values may be absent altogether; these types then print their fixed sentences.
    EXPECT_EQ(materialHint({.id = 402100, .types = {11, 13}}), "寒铁\n首通天地决65层后获得\n通过跨服积分兑换获得");
    // The composed text replaces the whole list of sources, so type 1 adds no smithy lines here.
    EXPECT_EQ(materialHint({.id = 402100, .types = {6, 1}, .composedHint = "made"}), "寒铁\nmade");
}

// A stack needs its count divided by the limit, rounded up, and never less than one cell: 7 at a
// limit of 5 takes two, and 0 still takes one. The party restriction is a set of bits, so 6 admits
// 2 and 4 but not 8.
TEST(Items, StacksPartiesAndBounds) {
    const ItemConfig item{.stackLimit = 5, .partyrestrict = 6};
    for (const auto& [count, cells] : {std::pair{0, 1}, {5, 1}, {7, 2}, {10, 2}})
        EXPECT_EQ(item.cellsFor(count), cells);
    EXPECT_TRUE(item.admitsParty(4));
    EXPECT_FALSE(item.admitsParty(8));
    EXPECT_TRUE(g_items.at(400420).admitsParty(4096));
    EXPECT_EQ(g_items.at(402030).bounds.at(10).max, 0.07);
    EXPECT_FALSE(g_items.at(400241).sell_score);
}

// Some of these gates open on the value itself and others only beyond it, which is why the rows
// differ by one.
TEST(Recruitment, GatesDifferInStrictness) {
    // The level gate includes 70, but the second number has to exceed 600000; both must hold for
    // the fourth hero.
    EXPECT_EQ(fightingHeroLimit({.level = 70}, 600000), 3);
    EXPECT_EQ(fightingHeroLimit({.level = 70}, 600001), 4);
    EXPECT_EQ(fightingHeroLimit({.level = 69}, 600001), 3);

    const HeroConfig& hero = g_heroes.at(100006);  // after chapter 1, task 3, with 100 prestige
    // The progress has to be past task 3, so standing in task 3 at a later step is not enough,
    // whereas a prestige of exactly 100 is.
    EXPECT_TRUE(canBeRecruited(hero, {1, 4}, 100));
    EXPECT_FALSE(canBeRecruited(hero, {1, 3, 2}, 100));
    EXPECT_FALSE(canBeRecruited(hero, {1, 4}, 99));
    // Neither progress nor prestige opens this hero.
    EXPECT_FALSE(canBeRecruited(g_heroes.at(BEAUTY_HERO_ID), {9, 9}, 1e9));
}

TEST(Recruitment, UpgradedFormsCountForAGroup) {
    const CompanionGroup group{.conditions = {100005, 100006}};
    // Hero 100005 counts as present through 100205 alone, the id 200 higher that is its upgraded
    // form.
    const auto isRecruited = [](int id) { return id == 100205 || id == 100006; };
    EXPECT_TRUE(isGroupComplete(group, isRecruited));
    EXPECT_FALSE(isGroupComplete(group, isRecruited, 1));
    EXPECT_TRUE(isUpgradedForm(100205));
    EXPECT_FALSE(isUpgradedForm(100005));
}

TEST(Skills, CostsAndProbabilities) {
    // A step is priced by the level that it leaves, so going from 1 to 3 adds the costs at levels
    // 1 and 2 and leaves out that of level 3.
    EXPECT_EQ(skillLevelUpCost(g_skillconfig.at(600492), 1, 2), 136);
    EXPECT_EQ(skillLevelUpCost(g_skillconfig.at(600492), 1, 3), 136 + 156);
    EXPECT_DOUBLE_EQ(subSkillProbability(600291, 2, {601, exchangeStoneId(0, 2, 8), 0}), 0.6);
    // The empty first slot breaks the chain: slot 2 gets no chance although its own stone and the
    // third are set.
    EXPECT_EQ(subSkillProbability(600291, 2, {0, 708, 801}), 0);
    EXPECT_EQ(skillStepCost(g_skillconfig.at(600492), 2), 156);
    // A skill without sub-skills is shown in quality 1; a master skill in its own.
    EXPECT_EQ(skillQuality(600001), 1);
    EXPECT_EQ(skillQuality(600868), 4);
}

TEST(Skills, OnlyBookSkillsHaveABook) {
    EXPECT_EQ(bookTeaching(600291), 402205);
    EXPECT_EQ(bookTeaching(600106), 402201);
    // Taught by a book that the book house does not sell, and a hero's own skill.
    EXPECT_EQ(bookTeaching(600017), std::nullopt);
    EXPECT_EQ(bookTeaching(600001), std::nullopt);
}

TEST(Skills, DescriptionsShowTheValuesOfALevel) {
    // A pair of braces closed by "{}" holds the value at level 1 and the rise per level: 1500 + 2
    // x 1000 = 3500 and 0.5 + 2 x 0.25 = 1. "{%}" turns into a plain percent sign, and braces that
    // form no such group stay as written.
    EXPECT_EQ(skillDescriptionAt("a{1500}{1000}{}b{0.5}{0.25}{}{%} {0} {", 3), "a3500b1% {0} {");
    EXPECT_EQ(petSkillDescription(g_skillconfig.at(600491), 23), "灵宠助战，造成1440点穿透伤害。");

    // Works on a copy, so that the texts below do not alter the shared table for later tests.
    BuffConfig buff = g_buffsConfig.at(500251);
    buff.buffinfo = "defence+{3}%, inner defence+{18} unseen";
    // Each placeholder ends a line together with its percent sign, spaces are removed, and text
    // after the last placeholder is dropped. The number in braces selects an attribute of the
    // buff.
    EXPECT_THAT(buffDescriptionLines(buff, 3), ElementsAre("defence+45%", ",innerdefence+3300"));
    // Only digits in braces stand for a value; the rest is written as it stands, with the line that follows.
    buff.buffinfo = "a{3.5}b{-3}c{}d{ 3}e{18}";
    // "{ 3}" is not taken as a placeholder though it prints as "{3}", so placeholders have to be
    // recognised before the spaces go.
    EXPECT_THAT(buffDescriptionLines(buff, 1), ElementsAre("a{3.5}b{-3}c{}d{3}e3000"));
    // A percent sign before the placeholder makes it a percentage too.
    buff.buffinfo = "% defence {3}, inner defence {18}";
    EXPECT_THAT(buffDescriptionLines(buff, 1), ElementsAre("%defence35", ",innerdefence3000"));
    EXPECT_THAT(buffDescriptionLines(g_buffsConfig.at(500252), 1), ElementsAre("防御-20%"));
    // The anger that a buff adds grows by its own amount at each level.
    EXPECT_THAT(buffDescriptionLines(g_buffsConfig.at(500255), 1), ElementsAre("攻击+20%", "怒气+25"));
    EXPECT_THAT(buffDescriptionLines(g_buffsConfig.at(500255), 3), ElementsAre("攻击+22%", "怒气+75"));
}

TEST(ChatTables, MaskByCharactersAndKnowTheFaces) {
    // The mask has one asterisk per character, not per byte: the three characters take nine bytes
    // in UTF-8.
    EXPECT_EQ(maskBannedWords("管理员好，管理员"), "***好，***");
    EXPECT_EQ(findBannedWord("少侠"), nullptr);
    EXPECT_NE(findBannedWord("我是管理员"), nullptr);
    EXPECT_EQ(faceAnimation("/smile:07"), "Face07");
    EXPECT_EQ(faceAnimation("/smile:99"), "");
}

}  // namespace
}  // namespace ink::test
