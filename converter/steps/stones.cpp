/*
 * Converts the suit stones, the digging rules and the treasure hunt. A suit stone nests its costs,
 * effects, levels and set conditions in one row, whereas the treasure hunt spreads its boxes and
 * ways over several small maps that share the type as key. The order of the reads decides which
 * missing part is reported first, so the statements shouldn't be reordered.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue readStoneLevel(const Element& level) {
    return TableValue::table()
        .set("resolve", level.child("resolve").record("crystal count"))
        .set("upgrade", level.child("upgrade").record("crystal count money gold"));
}

TableValue readSetBonus(const Element& condition) {
    // A condition's own needCount becomes the key in readStone, so the row holds just the property
    // it grants.
    return condition.child("property").record("id value:text");
}

TableValue readStone(const Element& stone) {
    // The inner maps use different keys: effects go by the level they need, conditions by the
    // number of stones, levels by id.
    return stone.record("name:text description:text tip:text quality type")
        .set("inlayCost", stone.child("inlayCost").record("money gold"))
        .set("removeCost", stone.child("removeCost").record("money gold"))
        .set("effects", mapOf(stone.child("effects").children(), "needLevel", "id needCount"))
        .set("levels", mapOf(stone.child("levels").children(), "id", readStoneLevel))
        .set("conditions", mapOf(stone.child("conditions").children(), "needCount", readSetBonus));
}

TableValue parse_suitStone(const Element& root) {
    // Read in this order, so a source that lacks several parts is refused for the first of them. Sources open the
    // crystals with a placeholder.
    Elements crystals = root.child("crystals").children();
    // The check is needed because erasing at begin() of an empty container is undefined. A list
    // with just the placeholder ends up empty.
    if (!crystals.empty()) crystals.erase(crystals.begin());
    TableValue stones = TableValue::table();
    stones.set("crystals", mapOf(crystals, "id", "name:text description:text source:text"));
    stones.set("effects", mapOf(root.child("effects").children(), "id", "source:text"));
    stones.set("advances",
               mapOf(root.child("advances").children(), "preid", "postid itemid need_count=count description:text"));
    stones.set("stones", mapOf(root.child("stones").children(), "id", readStone));
    return stones;
}

TableValue parse_dig_xml(const Element& root) {
    const Element dig = root.child("dig");
    // The growth types lie inside the dig element, but the item levels below lie next to it, under
    // the root.
    const Elements growths = dig.child("identifyTypes").children("identifyType");
    return dig
        .record(
            "sBackground=background:text iOpenLvl=open_lvl iDigMoneyCost=digMoneyCost "
            "fGoldIdentRatio=goldIdentRatio:number")
        .set("kIdentify", mapOf(growths, "type", "type gold grow itemID probability ratio"))
        .set("kItems", mapOf(root.child("items").children("level"), "id", "id item_id type"));
}

TableValue readPrizes(const Element& box) {
    // Keyed by the position id of the prize, so the same item may appear twice in a box.
    return mapOf(box.child("items").children("item"), "id", "itemId=item_id itemCount=count");
}

TableValue readPrizeItems(const Element& box) {
    // Maps an item id to itself, which lets a reader test whether a box holds an item. For a box
    // of type 2 with prize id 1, item 500 and count 3, rewardPic[2][1] holds item 500 with count
    // 3, and rewardItem[2][500] is 500.
    return mapOf(box.child("items").children("item"), "item_id", integerOf("item_id"));
}

TableValue parse_fossickItem_xml(const Element& root) {
    // The boxes with their prizes come before the ways, so a source that lacks several parts is refused for the first.
    const Elements boxes = root.child("boxes").children("box");
    TableValue hunt = TableValue::table()
                          .set("xmlBoxColor", mapOf(boxes, "type", integerOf("quality")))
                          .set("rewardPic", mapOf(boxes, "type", readPrizes))
                          .set("rewardItem", mapOf(boxes, "type", readPrizeItems));
    const Elements ways = root.child("grow").children("growway");
    // One list of ways feeds both cost maps, so they have the same keys.
    return hunt.set("costMoney", mapOf(ways, "type", integerOf("costMoney")))
        .set("costGold", mapOf(ways, "type", integerOf("costGold")));
}

const Source SUIT_STONES{17, "suitStone", "g_suitStone", parse_suitStone};
const Source DIG{48, "dig", "g_dig", parse_dig_xml};
const Source TREASURE_HUNT{55, "fossickItem", "g_fossickItem", parse_fossickItem_xml};

}  // namespace
}  // namespace ink::convert
