/*
 * Converts the sources for the workshop, the blacksmith, the foundry and the daily commodities.
 * Workshop and blacksmith go through readShop, which builds the common tables and takes a reader
 * for the product rows; the blacksmith then adds its materials. The other two are read directly
 * into maps.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

TableValue readGrade(const Element& grade) {
    return TableValue::table().set("item", listOf(grade.children("item"), integerOf("id")));
}

TableValue readUpgradeLevels(const Element& upgrade) {
    return mapOf(upgrade.children("level"), "id", "exp");
}

/// What the workshop and the blacksmith share. Both of their sections are optional.
TableValue readShop(const Element& root, const RowReader& readProduct) {
    TableValue shop = TableValue::table().set("upgrade_level", ifPresent(root, "upgrade", readUpgradeLevels));
    if (const auto produce = root.optionalChild("produce")) {
        // The grades feed two tables. A level 2 with items 11 and 12 gives produce_level[2].item
        // the ids 11 and 12, while their details go to produce_item[11] and produce_item[12].
        // Items of all levels share that second map, so an id has to be unique across the levels.
        const Elements grades = produce->children("level");
        shop.set("produce_level", mapOf(grades, "id", readGrade));
        shop.set("produce_item", mapOf(childrenOfAll(grades, "item"), "id", readProduct));
    }
    return shop;
}

TableValue parse_workshop_xml(const Element& root) {
    return readShop(root,
                    [](const Element& item) { return item.record("id exp needlvl costmoney costtime can_filch"); });
}

TableValue readBuild(const Element& build) {
    return build.record("id exp needlvl").set("good", listOf(build.children("good"), integerOf("id")));
}

TableValue readMaterials(const Element& produce) {
    // Goods lie three steps down, in level, item and good. They are gathered from every product
    // into one map by id, so a good's row says nothing about which product uses it; readBuild
    // keeps that link as a list of ids.
    const Elements builds = childrenOfAll(produce.children("level"), "item");
    return mapOf(childrenOfAll(builds, "good"), "id", "id count type value text=.:text");
}

TableValue parse_blacksmithshop_xml(const Element& root) {
    return readShop(root, readBuild).set("produce_good", ifPresent(root, "produce", readMaterials));
}

TableValue parse_foundryshop_xml(const Element& root) {
    return TableValue::table().set("level", mapOf(root.children("level"), "id", "id exp"));
}

TableValue readMerchant(const Element& npc) {
    // The merchant's places are keyed by level_id, one position for each level.
    return npc.record("id name:text").set("pos", mapOf(npc.children(), "level_id", "x y"));
}

TableValue parse_dailyCommodity_xml(const Element& root) {
    return TableValue::table()
        .set("itemList",
             mapOf(root.child("items").children(), "id",
                   "item_id item_count old_sell_money old_sell_gold cur_sell_money cur_sell_gold must_drop"))
        .set("npc", readMerchant(root.child("npc")));
}

const Source DAILY_COMMODITY{30, "dailyCommodity", "g_dailyCommodityConfig", parse_dailyCommodity_xml};
const Source FOUNDRY{53, "foundryshop", "g_foundryshop", parse_foundryshop_xml};
const Source WORKSHOP{60, "workshop", "g_workshop", parse_workshop_xml};
const Source BLACKSMITH{61, "blacksmithshop", "g_blacksmithshop", parse_blacksmithshop_xml};

}  // namespace
}  // namespace ink::convert
