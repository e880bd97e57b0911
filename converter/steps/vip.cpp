/*
 * Converts two VIP settings trees from XML into table values. Each `Source` at the end ties a
 * parse function to its table, and those functions hand the root's children to the small readers
 * above them.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

// `Item` is added to the level's own `pay` record, with the level's children keyed by their
// `type`.
TableValue readVipLevel(const Element& level) {
    return level.record("pay").set("Item", mapOf(level.children(), "type", "name:text value comment:text"));
}

TableValue parse_vip_xml(const Element& root) {
    return mapOf(root.children(), "value", readVipLevel);
}

TableValue readBonus(const Element& bonus) {
    return TableValue::table()
        .set("killnpc_exp", bonus.child("killnpc").number("exp"))
        .set("estate_money", bonus.child("estate").number("money"));
}

TableValue parse_topvip_xml(const Element& root) {
    return TableValue::table()
        .set("bonus", readBonus(root.child("bonus")))
        .set("cards", listOf(root.child("cards").children("item"),
                             "id name:text price rebate duration icon:text rebateicon:text"))
        .set("showlist", listOf(root.child("showlist").children("show"), "id type text:text"));
}

const Source VIP{4, "vip", "g_vip", parse_vip_xml};
const Source TOP_VIP{42, "topvip", "g_topvip", parse_topvip_xml};

}  // namespace
}  // namespace ink::convert
