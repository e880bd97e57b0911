/*
 * Pins the money and strength figures of equipment: strengthening, demotion, sale, attribute
 * tables and potentials. The sale of a strengthened item contains the money of its strengthening
 * steps, so the first two tests share numbers and a change to the step costs shows in both.
 * Attributes go through itemAttrTable, which applies the strengthening level, before their
 * potential is weighed against the use level. Rows are built by hand where a case needs chosen
 * bounds, and one test reads a real sword from the item table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/formulas/itemAttributes.h"
#include "game/formulas/skill_equip.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Fills the bounds with one default entry per attribute, so that a test can look up an entry by
// type and overwrite it without a null check.
ItemConfig equipment(int useLevel, int slot, int sellPrice = 0) {
    ItemConfig model{.useLevel = useLevel, .sellPrice = sellPrice, .equipType = slot};
    model.bounds = std::vector<AttributeBounds>(EQUIPMENT_ATTRIBUTE_COUNT);
    return model;
}

TEST(ItemFormulas, StrengtheningCosts) {
    // A slot that the rules do not know, such as 99, costs the same as slot 4, and a use level of
    // 0 makes the step free.
    const struct {
        int level, quality, needLevel, slot;
        double money;
    } steps[]{{0, 0, 1, 0, 1},    {0, 0, 25, 0, 3},    {9, 2, 30, 1, 270},
              {9, 2, 30, 4, 450}, {9, 2, 30, 99, 450}, {5, 1, 0, 0, 0}};
    for (const auto& [level, quality, needLevel, slot, money] : steps)
        EXPECT_EQ(calcStrengthenMoney(level, quality, needLevel, slot), money) << level << " " << needLevel;

    // Going from level 3 down to 0 counts three steps. A target equal to the current level, or
    // below zero, yields nothing.
    EXPECT_EQ(calcDemotionEquipMoney(3, 0, 0, 10, 0), 2 + 5 + 11);
    EXPECT_EQ(calcDemotionEquipMoney(3, 0, 0, 0, 0), 3);
    EXPECT_EQ(calcDemotionEquipMoney(3, 3, 0, 10, 0), 0);
    EXPECT_EQ(calcDemotionEquipMoney(3, -1, 0, 10, 0), 0);
}

TEST(ItemFormulas, SaleValues) {
    // The sell price of 100 is added after the quality factor: 480, 960 and 1440 stand for
    // qualities 0, 1 to 5 and 6 in slot 0. Level 3 adds 18, the same 2 + 5 + 11 as in the demotion
    // above.
    const struct {
        int quality, slot, level;
        double value;
    } sales[]{{0, 0, 0, 580}, {1, 0, 0, 1060}, {5, 0, 0, 1060}, {6, 0, 0, 1540}, {4, 4, 0, 340}, {0, 0, 3, 598}};
    for (const auto& [quality, slot, level, value] : sales)
        EXPECT_EQ(itemSaleValue(equipment(10, slot, 100), quality, level), value) << quality << " " << level;

    // Quality and level are ignored for a material, which sells at its bare price.
    EXPECT_EQ(itemSaleValue({.itemType = ItemType::Material, .useLevel = 10, .sellPrice = 7}, 5, 3), 7);
    // Equipment whose row names no slot takes the factor of 1 in both the sale and its strengthening: 10 x 10 x 2 +
    // 100, and the steps 1 + 2 + 5 from level 3.
    EXPECT_EQ(itemSaleValue({.useLevel = 10, .sellPrice = 100}, 0, 3), 308);
}

TEST(ItemFormulas, TheLevelRaisesTheFirstAttributeOnly) {
    // Type 1 is the growth per level of type 0, hence 120 + 3 x 12 = 156. Of two entries with one
    // type the later wins.
    EXPECT_THAT(itemAttrTable({{0, 120}, {1, 12}, {6, 30}, {6, 31}}, 3),
                ElementsAre(Pair(0, 156), Pair(1, 12), Pair(6, 31)));
    // Without a growth entry the level changes nothing.
    EXPECT_THAT(itemAttrTable({{0, 120}}, 3), ElementsAre(Pair(0, 120)));
}

TEST(ItemFormulas, OnlyTheOwnItemsCriticalRatingCountsWhole) {
    constexpr int SWORD = 402030;
    const AttrList attrs{{ATTR_ATK, 100}, {ATTR_GROW_ATK, 10}, {ATTR_CRIT, 20.5}};
    // Both start from the same list and level; they part in the critical rating, which is cut to
    // 20 for the own item and keeps its half for a received one. That half alone makes the
    // received potential the higher.
    const EquipProperty own = equipPropertyOf(SWORD, attrs, 3), received = receivedEquipPropertyOf(SWORD, attrs, 3);
    EXPECT_EQ(own.attrs.at(ATTR_CRIT), 20);
    EXPECT_EQ(received.attrs.at(ATTR_CRIT), 20.5);
    EXPECT_EQ(received.attrs.at(ATTR_ATK), 130);
    const int useLevel = g_items.at(SWORD).useLevel;
    EXPECT_DOUBLE_EQ(own.potential, getPotentialByAttr(own.attrs, useLevel));
    EXPECT_DOUBLE_EQ(received.potential, getPotentialByAttr(received.attrs, useLevel));
    EXPECT_GT(received.potential, own.potential);
}

TEST(ItemFormulas, ThePreviewTellsHowManyExtrasAQualityBrings) {
    ItemConfig sword = equipment(50, 0);
    *sword.bounds.find(ATTR_ATK) = {100, 200};
    *sword.bounds.find(ATTR_GROW_ATK) = {10, 20};
    // In doubles 100 * 1.15 falls just short of 115.
    EXPECT_DOUBLE_EQ(calcItemPotential(itemAttrTable(getBaseAttr(sword, 1)), 50), 11.4);

    // Eight candidates are opened, more than the seven extras of the best quality, so the quality
    // and not the supply limits the count. The 2 below stands for attack and its growth.
    for (int type = ATTR_CRIT; type < ATTR_CRIT + 8; ++type) *sword.bounds.find(type) = {0, 1};
    for (const auto& [quality, extras] : {std::pair{0, 0}, {1, 2}, {4, 6}, {5, 7}, {7, 7}})
        EXPECT_EQ(std::ssize(getBaseAttr(sword, quality)), 2 + extras) << quality;
}

TEST(ItemFormulas, TooltipPotentials) {
    EXPECT_NEAR(calcItemPotential({{0, 550}, {1, 55}, {6, 100}, {17, 999}}, 50), 121.67, 0.01);
    EXPECT_EQ(std::floor(calcItemPotential({{15, 1000}}, 50)), 124);
    EXPECT_EQ(std::floor(calcItemPotential({{10, 0.09}}, 50)), 68);
    // A use level of 0 gives exactly 0, whatever the attributes.
    EXPECT_EQ(calcItemPotential({{12, 5}}, 0), 0);
}

}  // namespace

}  // namespace ink::test
