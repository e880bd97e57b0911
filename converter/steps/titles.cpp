/*
 * Converts the party type names, the rank tips and the titles, which are grouped by type.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue parse_partytypeName_xml(const Element& root) {
    // The text of each element is the value itself, so an id leads straight to a name.
    return mapOf(root.children("type"), "id", &Element::content);
}

TableValue parse_rank_xml(const Element& root) {
    // Just the tips element is used, and its columns form the whole table.
    return root.child("tips").record("max label:text text:text");
}

TableValue readTitleGroup(const Element& type) {
    return type.record("name:text").set("titles", mapOf(type.child("titles").children(), "id", "icon:text desc:text"));
}

TableValue parse_titles_xml(const Element& root) {
    return mapOf(root.child("types").children(), "id", readTitleGroup);
}

const Source PARTY_TYPE_NAME{32, "partytypeName", "g_kPartyTypeName", parse_partytypeName_xml};
const Source RANK{46, "rank", "g_rank", parse_rank_xml};
const Source TITLES{75, "titles", "g_titles", parse_titles_xml};

}  // namespace
}  // namespace ink::convert
