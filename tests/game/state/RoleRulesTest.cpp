/*
 * Checks how the role's stores change: purse, experience, stamina, item stacks, suit stones, looks
 * and the login reward. A test fills global stores such as g_leadHero and allEquipments, calls the
 * update or query functions and compares the stores afterwards. Tips and redraws are read from
 * raisedTips and redrawn, which gather in order through a test, so their exact content also proves
 * what stayed silent. Calls in one test carry on from the state the calls before them left.
 */
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/formulas/Colors.h"
#include "game/state/AvatarInfo.h"
#include "game/state/FashionStore.h"
#include "game/state/GangStore.h"
#include "game/state/HeroLooks.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemTips.h"
#include "game/state/LoginRewardStore.h"
#include "game/state/Purse.h"
#include "game/state/RewardData.h"
#include "game/state/SuitStones.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_login_reward.h"
#include "game/tables/xml_suitStone.h"
#include "game/toolkit/Ornaments.h"
#include "platform/base/Clock.h"
#include "platform/engine/Label.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using RoleRules = StateTest;

// Must be a key of g_items: tests below read its name and stack limit with at(), which throws for
// an unknown key.
constexpr int BAG_CELL_ITEM = 401030;

TEST_F(RoleRules, AStoredRoleRecordKeepsOnlyAKnownAllianceAndDatesItsTopVipCard) {
    // Alliance 3 is kept, while 4 is stored as 0, meaning none.
    for (const auto& [sent, kept] : {std::pair{3, 3}, {4, 0}, {0, 0}}) {
        storeLeadRole({.alliance_id = sent, .top_vip_expire = 0});
        EXPECT_EQ(g_leadHero.alliance_id, kept) << sent;
        EXPECT_EQ(g_leadHero.top_vip_end, Clock::seconds());
    }
    storeLeadRole({.top_vip_expire = 600});
    // The record carries the seconds that remain, and the store keeps the moment of the end: 600
    // becomes the present time plus 600.
    EXPECT_EQ(g_leadHero.top_vip_end, Clock::seconds() + 600);
}

TEST_F(RoleRules, ARoleWithNoGangIdIsInNoGangWhateverFlagItCarries) {
    g_leadHero.gang_flag = "剑";
    g_leadHero.alliance_id = 1;
    // Builds the name of another role in alliance 1 with the same totem as the lead, and reads the
    // colour of its first piece of text.
    const auto totemColor = [] {
        const RoleName name({.allianceId = 1, .totem = "剑", .name = "x"});
        return name.findChild<Label>()->runs().front().color;
    };
    constexpr int ALLY = 1, GANG_MATE = 2;
    // With gang id 0 the matching flag counts for nothing: the gang name is empty and the other
    // role is coloured as an ally. With id 9 the same flag makes him a gang mate, which goes
    // before the shared alliance.
    for (const auto& [gangId, flag, relation] : {std::tuple{0, "", ALLY}, {9, "剑", GANG_MATE}}) {
        g_leadHero.iGangId = gangId;
        EXPECT_EQ(AvatarInfo::ofLeadHero().gangName, flag) << gangId;
        EXPECT_EQ(totemColor(), GangColorList.at(relation)) << gangId;
    }
}

TEST_F(RoleRules, GainsAreTippedInOrderAndStaminaStopsAtItsCap) {
    g_leadHero.stamina_max = 10;
    // The loss of 3 and the gain of 0 are passed over, so antecedents stays at 0. Stamina is cut
    // from 99 to 10 and has no tip. The money is a double, and its tip must still show every
    // digit, not an exponent.
    updateRewardData({.gold = 5, .money = 1e15, .antecedents = -3, .prestige = 0, .xiuwei = 2, .stamina = 99});
    EXPECT_THAT(raisedTips, ElementsAre("元宝 * 5", "银两 * 1000000000000000", "修为 * 2"));
    EXPECT_EQ(g_leadHero.antecedents, 0);
    EXPECT_EQ(g_leadHero.stamina_cur, 10);
}

TEST_F(RoleRules, APriceAboveThePurseIsRefusedWithItsTip) {
    g_leadHero.golds = 20;
    g_leadHero.money = 500;
    struct Case {
        bool isMoney;
        double price;
        std::string_view refusal;
        bool affordable;
    };
    // Prices are doubles and are compared with their fraction: 20 against 20 golds passes, 20.5
    // does not. An empty refusal marks the rows that call the overload without a text and so
    // expect the usual tip.
    for (const Case& c : std::vector<Case>{{false, 20, {}, true},
                                           {false, 20.5, {}, false},
                                           {false, 21, "gang.label.goldNotEnough", false},
                                           {false, 0, {}, true},
                                           {true, 500, {}, true},
                                           {true, 500.01, {}, false},
                                           {true, 501, "recurite.money.unenough", false}}) {
        raisedTips.clear();
        const bool affordable = c.isMoney
                                    ? (c.refusal.empty() ? canAffordMoney(c.price) : canAffordMoney(c.price, c.refusal))
                                    : (c.refusal.empty() ? canAfford(c.price) : canAfford(c.price, c.refusal));
        EXPECT_EQ(affordable, c.affordable) << c.price;
        const std::string_view usual = c.isMoney ? "common.label.notEnoughMoney" : "common.label.notEnoughGold";
        if (c.affordable)
            EXPECT_THAT(raisedTips, testing::IsEmpty());
        else
            EXPECT_THAT(raisedTips, ElementsAre(commonText(c.refusal.empty() ? usual : c.refusal))) << c.price;
    }

    // Another currency, and a screen's own colour for the tip.
    std::vector<Color> colors;
    // Connected only now, so it hears none of the refusals above. The affordable call raises
    // nothing, the second uses the colour it was given, and canAfford falls back to yellow.
    tipRaised.connect(listener, [&](const std::string&, Color color) { colors.push_back(color); });
    EXPECT_TRUE(canAffordFrom(4, 4, "RESULT_6663_3", Color::RED));
    EXPECT_FALSE(canAffordFrom(3, 4, "RESULT_6663_3", Color::RED));
    EXPECT_FALSE(canAfford(21));
    EXPECT_THAT(colors, ElementsAre(Color::RED, Color::YELLOW));
}

TEST_F(RoleRules, ALowerTotalIsRedrawnWithoutATip) {
    g_leadHero.golds = g_leadHero.money = 100;
    // These are new totals, not gains: gold falls from 100 to 40 and is just redrawn, money rises
    // from 100 to 130 and tips the difference of 30. The gang contribution is passed over, as the
    // role has no gang yet.
    updateTotalRewardData({.gold = 40, .money = 130, .gangContri = 7});
    EXPECT_EQ(g_leadHero.golds, 40);
    EXPECT_THAT(raisedTips, ElementsAre("银两 * 30"));
    EXPECT_THAT(redrawn, ElementsAre(RoleValue::Gold, RoleValue::Money));

    g_leadHero.iGangId = 3;
    g_kGangInfo.own = GangRecord{.iGangId = 3};
    updateTotalRewardData({.gangContri = 7});
    EXPECT_EQ(ownGang()->iContris, 7);
}

TEST_F(RoleRules, ExperienceLevelsHeroesUpButNonePassesTheLead) {
    allHeros.push_back({.id = 2, .recruited = true});
    allHeros.push_back({.id = BEAUTY_HERO_ID});
    std::vector<std::pair<bool, int>> announced;
    leadExpChanged.connect(listener, [&](bool hasRisen, int oldLevel) { announced.emplace_back(hasRisen, oldLevel); });

    const int twoLevels = expToNextLevel(1) + expToNextLevel(2);
    // The lead comes first, so his new level 3 is already the limit when hero 2 is reached. That
    // hero stops at level 3, one point short of the next, and the rest of his experience is lost.
    // The hero without the recruited mark gains nothing, and the unknown id 404 is skipped.
    updateRewardData({.hero = {{LEAD, twoLevels}, {2, 100 * twoLevels}, {BEAUTY_HERO_ID, twoLevels}, {404, 1}}});
    // Two levels gained in one step are announced once, with the level held before.
    EXPECT_THAT(announced, ElementsAre(std::pair(true, 1)));
    EXPECT_EQ(g_leadHero.level, 3);
    EXPECT_EQ(g_leadHero.exp_cur, 0);
    EXPECT_EQ(allHeros[1].level, 3);
    EXPECT_EQ(allHeros[1].exp, expToNextLevel(3) - 1);
    EXPECT_EQ(allHeros[2].level, 1);

    // In this form the numbers replace the old ones instead of being added. Of the two entries for
    // the lead the first one's values stand.
    updateTotalRewardData({.hero = {{.hero_id = LEAD, .exp = 5, .lvl = 9999}, {.hero_id = LEAD, .exp = 1, .lvl = 2}}},
                          HeroExpForm::CurrentValues);
    EXPECT_EQ(g_leadHero.exp_cur, 5);
    // No level follows 9999 here, so the 10 points are not kept, and both the experience and the
    // amount needed become 0.
    updateHeroExp(LEAD, 10);
    EXPECT_EQ(g_leadHero.level, 9999);
    EXPECT_EQ(g_leadHero.exp_cur, 0);
    EXPECT_EQ(g_leadHero.exp_upgrade, 0);
}

TEST_F(RoleRules, FreeStaminaIsSpentFirst) {
    g_leadHero.free_stamina = 7;
    g_leadHero.stamina_cur = 10;
    // The function answers true when stamina is short: 7 free and 10 ordinary points cover 17 but
    // not 18.
    EXPECT_FALSE(checkStaminaIsNotEnough(17));
    EXPECT_TRUE(checkStaminaIsNotEnough(18));
    costStamina(5);
    EXPECT_EQ(g_leadHero.stamina_cur, 10);
    // The first cost left 2 free points; this one takes those and then 3 of the 10 ordinary ones,
    // leaving 7.
    costStamina(5);
    EXPECT_EQ(g_leadHero.stamina_cur, 7);
    EXPECT_EQ(g_leadHero.free_stamina, 0);
}

TEST_F(RoleRules, ItemCountsUseTheFirstPermanentStack) {
    allEquipments = {{.id = 1, .model_id = BAG_CELL_ITEM, .count = 9, .expire_time = 60},
                     {.id = 2, .model_id = BAG_CELL_ITEM, .count = 5},
                     {.id = 3, .model_id = BAG_CELL_ITEM, .count = 7}};
    EXPECT_EQ(getCurrentItemCount(BAG_CELL_ITEM), 5);
    // The number is a change, not a new count. Stack 1 is timed and is passed over, so it keeps
    // its 9; the next call takes 6 from the 5 of stack 2, which removes it. Stacks 1 and 3 remain.
    setCurrentItemCount(1, -9);
    setCurrentItemCountByModelId(BAG_CELL_ITEM, -6);
    EXPECT_EQ(getCurrentItemId(BAG_CELL_ITEM), 3);
    EXPECT_EQ(allEquipments.size(), 2u);

    // The sale names how many were sold, here all 9 of the timed stack. For updateItemCountByID a
    // 0 removes the whole stack, whereas other numbers are added to it.
    updateItemCountAfterSell(1, 9);
    updateItemCountByID(3, 0);
    EXPECT_TRUE(allEquipments.empty());

    // A permanent count goes to the first permanent stack of the id, past a timed one that shares it; a reported gain
    // that still leaves nothing removes the stack without a tip.
    allEquipments = {{.id = 4, .model_id = BAG_CELL_ITEM, .count = 2, .expire_time = 60},
                     {.id = 4, .model_id = BAG_CELL_ITEM, .count = 3},
                     {.id = 5, .model_id = BAG_CELL_ITEM, .count = -4}};
    setCurrentItemCount(4, 1);
    EXPECT_EQ(allEquipments[0].count, 2);
    EXPECT_EQ(allEquipments[1].count, 4);
    updateItemCountByID(5, 2);
    EXPECT_EQ(allEquipments.size(), 2u);
    EXPECT_TRUE(raisedTips.empty());
}

TEST_F(RoleRules, ItemGainsAreTippedUnlessAScreenShowsItsOwn) {
    allEquipments = {{.id = 1, .model_id = BAG_CELL_ITEM, .count = 2}, {.id = 2, .model_id = 404, .count = 2}};
    Owner roulette;
    muteItemRewardTips(roulette);
    // Muting silences the tip but not the gain: the final 10 is 2 + 3 + 4 + 1. Once the owner has
    // expired tips return, a gain of one being told by name alone. The item with model 404 raises
    // no tip.
    updateItemCountByID(1, 3);
    roulette.expire();
    updateItemCountByID(1, 4);
    updateItemCountByID(1, 1);
    updateItemCountByID(2, 1);

    const std::string name = g_items.at(BAG_CELL_ITEM).itemName;
    EXPECT_THAT(raisedTips, ElementsAre(name + " * 4", name));
    EXPECT_EQ(getCurrentItemCount(BAG_CELL_ITEM), 10);
}

// A pick-up takes no more than a bag cell holds, and a newcomer is offered only the kinds of item he can use at once,
// until level 40.
TEST_F(RoleRules, PickUpsKeepToTheStackAndOnlyNewcomersAreOfferedAnItemsUse) {
    const ItemConfig& cell = g_items.at(BAG_CELL_ITEM);
    EXPECT_EQ(checkPickupItemCount(BAG_CELL_ITEM, cell.stackLimit + 51), cell.stackLimit);
    EXPECT_EQ(checkPickupItemCount(BAG_CELL_ITEM, 1), 1);

    const auto firstOf = [](ItemType type) -> const std::pair<const int, ItemConfig>* {
        // The loop must bind by reference, because the address of the table's own entry is
        // returned and used after the loop.
        for (const auto& entry : g_items) {
            // A use level under 40 lets the role at level 39 use the item, so that the row for 40
            // fails on the newcomer limit alone.
            if (entry.second.itemType == type && entry.second.useLevel < 40) return &entry;
        }
        return nullptr;
    };
    const auto* usable = firstOf(ItemType::Equipment);
    const auto* material = firstOf(ItemType::Material);
    ASSERT_TRUE(usable && material);
    allEquipments = {{.id = 1, .model_id = usable->first, .count = 1}, {.id = 2, .model_id = material->first}};
    for (const auto& [level, offered] : {std::pair{39, true}, {40, false}, {usable->second.useLevel - 1, false}}) {
        g_leadHero.level = level;
        EXPECT_EQ(showGetItemTip(1), offered) << level;
    }
    // Back at a level where equipment was offered, so the material is refused for its kind.
    g_leadHero.level = 39;
    EXPECT_FALSE(showGetItemTip(2));
    EXPECT_FALSE(showGetItemTip(3)) << "nothing stored";
}

TEST_F(RoleRules, ASuitBonusFollowsTheCountAndLevelSumOfItsStones) {
    const auto stone = [](int heroId, int model, int level) {
        return OtherPlayerItem{.hero_id = heroId, .stone_id = SuitStoneId{model, level}.wire()};
    };
    g_otherHeroItemsInfo = {stone(1, 1, 0),  stone(1, 1, 1), stone(1, 1, 2),   stone(1, 2, 0),
                            stone(1, 99, 0), {.hero_id = 1}, stone(2, 1, 200), stone(2, 1, 200)};

    // Hero 404 wears nothing, so this is the sum without a bonus. Hero 2 has two stones of one
    // model, but their level of 200 earns nothing either.
    AttrMap expected = sumTargetSuitStonesAttribute(404);
    EXPECT_EQ(expected.size(), 17u);
    EXPECT_EQ(sumTargetSuitStonesAttribute(2), expected);

    const SuitStoneBonus& pair = g_suitStone->stones.at(1).conditions.at(2);
    // Three stones reach the condition for two. Each stone adds its level plus one, so levels 0, 1
    // and 2 make 1 + 2 + 3 = 6, the key of the value.
    expected[pair.id] = pair.value.at(6);
    EXPECT_EQ(sumTargetSuitStonesAttribute(1), expected);
    // Model 99 is listed although it adds no bonus, while the worn item without a stone is left
    // out.
    EXPECT_THAT(getTargetSuitStoneProperty(1), ElementsAre(1, 1, 1, 2, 99));

    // The player's own heroes count the same stones from the item store.
    allEquipments.clear();
    for (const OtherPlayerItem& worn : g_otherHeroItemsInfo) {
        allEquipments.push_back({.hero_id = worn.hero_id, .stone_id = worn.stone_id});
    }
    EXPECT_THAT(getSuitStoneProperty(1), ElementsAre(1, 1, 1, 2, 99));
    EXPECT_EQ(getSuitStoneCount(1, 1).count, 3);
    EXPECT_EQ(getSuitStoneCount(1, 1).levelSum, 6);
    EXPECT_EQ(sumSuitStonesAttribute(1), expected);
}

TEST_F(RoleRules, ACostumeOutranksTheInnerForceRoundInTheLeadsLooks) {
    const int model = g_heroes.at(LEAD).model;
    g_leadHero.inner_force_round = 2;
    g_fashionInfo = {{.fashion_id = 1}};
    // Owning a costume is not enough: until it is worn, the name is built from the inner force
    // round.
    EXPECT_EQ(getMainHeroActionPre(), fmt::format("NPCModel/{}_2_dj", model));
    g_fashionInfo[0].state = FashionWear::Worn;
    EXPECT_EQ(getMainHeroActionPre(), fmt::format("NPCModel/{}_0{}_dj", model, g_fashion.at(1).modal));
}

TEST_F(RoleRules, NoLoginRewardWaitsBeforeItsStateHasArrived) {
    g_leadHero.top_vip_expire = 60;
    EXPECT_FALSE(hasLoginReward());
    g_kLoginReward = LoginRewardStatus{.index = 1, .day_count = 1};
    EXPECT_TRUE(hasLoginReward());
    g_kLoginReward->daily_reward_status = 1;
    EXPECT_FALSE(hasLoginReward());
    // The daily status is still 1, so what is due now comes from the day count reaching 7 and not
    // from the daily reward.
    g_kLoginReward->day_count = 7;
    EXPECT_TRUE(hasLoginReward());
    // With every row claimed nothing is due, however many days go by.
    g_kLoginReward->index = static_cast<int>(g_login_reward->login_reward.size());
    for (const int days : {7, 99, 100, 127}) {
        g_kLoginReward->day_count = days;
        EXPECT_FALSE(hasLoginReward()) << days;
    }
}

}  // namespace

}  // namespace ink::test
