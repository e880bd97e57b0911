/*
 * Converts items, the costs of refreshing equipment and the recipes for composing it. An item is
 * read in two steps: readItem takes the fields common to all kinds, then looks its type up in
 * KINDS to learn what else to read. The equipment parsers are independent of that table; they
 * build nested records from fixed child elements.
 */
#include <algorithm>

#include "converter/Source.h"

namespace ink::convert {
namespace {

constexpr std::string_view COMMON_FIELDS =
    "itemName:text itemIcon:text itemType useLevel buyPrice sellPrice sellMind sellAntecedent "
    "buyGoldPrice sellGoldPrice stackLimit compositeID skillID description:line exchangeCount "
    "exchangeItemID quality";

// Of the paired limits, `maxatkper` and `maxdefper` are kept as text, unlike their `min`
// counterparts.
constexpr std::string_view EQUIPMENT_FIELDS =
    "equipType setID minatk maxatk minatkgrow maxatkgrow mindef maxdef mindefgrow maxdefgrow minlife "
    "maxlife minlifegrow maxlifegrow mincritPer maxcritPer mincritValue maxcritValue mindodge maxdodge "
    "minback maxback minatkper maxatkper:text mindefper maxdefper:text minmorale maxmorale minfixeddamage "
    "maxfixeddamage minrestoredtolife maxrestoredtolife minaddlife maxaddlife minavoiddamage "
    "maxavoiddamage";

constexpr std::string_view CONSUMABLE_FIELDS =
    "afterusingobtainedmoney afterusingobtainedexp afterusingobtainedgold afterusingobtainedstamina obtainCount";

/// What an item kind holds beyond the common fields.
struct KindFields {
    // Must be unique within KINDS: the search takes the first match, so a second entry for the
    // same type would never be reached.
    std::int64_t itemType;
    std::string_view own;
    /// The fields of each child, for the kinds with a list `obtain`.
    std::string_view obtain = {};
};

// A new kind needs just a line here. Its own fields should not repeat a name from COMMON_FIELDS or
// use `obtain`, since all of them end up in one row.
constexpr KindFields KINDS[] = {
    {0, EQUIPMENT_FIELDS},
    {2, "equipType setID"},
    {3, "qualityUpgradeValue foundValue sell_score"},
    {4, "partyrestrict"},
    {5, CONSUMABLE_FIELDS},
    {6, CONSUMABLE_FIELDS, "type size id prob count quality needbroadcast"},
    {7, "equipType"},
    {9, "", "id count quality"},
    {10, "inviteHeroID"},
    {15, "inviteCombatPetID"},
    {16, "petSuitId"},
    {21, "", "id count"},
    {22, "", "id count"},
    {23, "upgradeHeroID towerFloorID"},
    {26, "fashionId"},
    {27, "countlimit"},
    {28, "countlimit"},
};

TableValue readItem(const Element& item) {
    TableValue row = item.record(COMMON_FIELDS);
    const auto kind = std::ranges::find(KINDS, item.integer("itemType"), &KindFields::itemType);
    // An item whose type has no entry is not refused; it keeps the common fields alone.
    if (kind == std::end(KINDS)) return row;

    // For type 6, for example, the row gains the CONSUMABLE_FIELDS and then `obtain`, a list with
    // one record per child. Type 5 has the same own fields but no list, so its children are not
    // read.
    row.merge(item.record(kind->own));
    if (!kind->obtain.empty()) row.set("obtain", listOf(item.children(), kind->obtain, 0));
    return row;
}

TableValue parse_items_XML(const Element& root) {
    return mapOf(root.children(), "id", readItem);
}

/// A cost table keeps its comment beside its rows.
TableValue readCosts(const Element& costs, std::string_view key, const RowReader& readCost) {
    return mapOf(costs.children(), key, readCost).set("comment", costs.text("comment"));
}

TableValue parse_equipRefresh_xml(const Element& root) {
    // The lock ratio is read as a number, where the other two cost tables take an integer through
    // integerOf.
    const auto fractionalCost = [](const Element& row) { return row.number("cost"); };
    // The record of `ruleText` is the base of the result, so `content` stands beside the cost
    // tables. The gold ratio does not pass through readCosts and carries no `comment`.
    return root.child("ruleText")
        .record("content:text")
        .set("limit", root.child("limit").record("start_quality maxCostMoney"))
        .set("equipLevelCostRatio", readCosts(root.child("equipLevelCostRatio"), "level", integerOf("cost")))
        .set("lockCostRatio", readCosts(root.child("lockCostRatio"), "count", fractionalCost))
        .set("lockCostGoldRatio", mapOf(root.child("lockCostGoldRatio").children(), "count", integerOf("cost")));
}

TableValue readMaterial(const Element& material) {
    const TableValue composedType = 6;
    // The types have to be read first, because they decide how `value` is read in the last step.
    TableValue row = material.record("id types=type:digits");
    // One 6 among the types is enough: `value` then stays text. Without a 6 it is split into
    // digits in the same way as `type`.
    const bool isComposed = std::ranges::count(row["types"].pairs(), composedType, &TablePair::value) > 0;
    return row.merge(material.record(isComposed ? "values=value:text" : "values=value:digits"));
}

TableValue readRecipe(const Element& recipe) {
    return recipe.record("id").set("needItem", listOf(recipe.children("needItem"), readMaterial));
}

TableValue readCategory(const Element& layer) {
    return layer.record("id name:text open_lvl").set("item", listOf(layer.children("item"), readRecipe));
}

TableValue parse_equipComposite_xml(const Element& root) {
    // The layers hang below the npc, while `types` is a direct child of the root.
    const Element smith = root.child("npcs").child("npc");
    return TableValue::table()
        .set("npc", smith.record("id dialog:text"))
        .set("layer", listOf(smith.children("layer"), readCategory))
        .set("types", mapOf(root.child("types").children("type"), "id", "id content=.:text"));
}

const Source ITEMS{2, "items", "g_items", parse_items_XML};
const Source EQUIP_REFRESH{18, "equipRefresh", "g_equipRefresh", parse_equipRefresh_xml};
const Source EQUIP_COMPOSITE{44, "equipComposite", "g_equipComposite", parse_equipComposite_xml};

}  // namespace
}  // namespace ink::convert
