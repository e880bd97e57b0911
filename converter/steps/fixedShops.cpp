/*
 * Converts three shops with fixed stock: the seller as a map of items by id under its npcid, the
 * market as one item list per tab, and the prestige exchange as a bare list.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue parse_seller_xml(const Element& root) {
    const Element seller = root.child("sellers").child("seller");
    return seller.record("npcid").set(
        "kItem", mapOf(seller.children("item"), "id", "id modelid sellNum gold money is_activity"));
}

TableValue parse_market_xml(const Element& root) {
    TableValue market = TableValue::table();
    for (const char* tab : {"goldMarket", "foobMarket"}) {
        const auto section = root.optionalChild(tab);
        // A tab missing from the source gets no key at all, not an empty list, so readers of the
        // table must allow for its absence.
        if (!section) continue;
        market.set(tab, TableValue::table().set("item", listOf(section->children("item"), "itemId price hot")));
    }
    return market;
}

TableValue parse_prestExchange_xml(const Element& root) {
    return listOf(root.child("exchangeItems").children(), "item_id count quality need cost");
}

const Source SELLER{45, "seller", "g_seller", parse_seller_xml};
const Source MARKET{49, "market", "g_market", parse_market_xml};
const Source PRESTIGE_EXCHANGE{78, "prestExchange", "g_prestExchange", parse_prestExchange_xml};

}  // namespace
}  // namespace ink::convert
