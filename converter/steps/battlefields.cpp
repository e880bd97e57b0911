/*
 * Builds the rule tables of four kinds of battle from their XML. The kinds share much of their
 * layout, so common readers make the rectangles, rewards and defenders, and each parser adds its
 * own fields. Rectangles are mostly merged flat into a row, while rewards and defenders are nested
 * under a name. The objects at the end enter the parsers into the source list when they are
 * constructed.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

/// The three rectangles of a battlefield as twelve flat fields. The camps are named by the source.
TableValue readArea(const Element& field, const char* leftCamp = "player_origin",
                    const char* rightCamp = "npc_origin") {
    const Element area = field.child("area");
    TableValue edges = TableValue::table();
    // A string, not a pointer, so that the underscore can be appended. The `left` of
    // `player_origin` ends up as `player_origin_left`.
    for (const std::string name : {leftCamp, "battle_field", rightCamp}) {
        edges.merge(prefixed(name + "_", area.child(name).record("left top right bottom")));
    }
    return edges;
}

TableValue readWarReward(const Element& field) {
    return field.child("reward").record("money prestige");
}

/// The defenders of a battlefield. Their grouping is not kept.
TableValue readDefenders(const Element& field) {
    return mapOf(childrenOfAll(field.child("groups").children()), "id", "id name:text modelID=model:text");
}

/// The reward of a battlefield and its defenders.
TableValue readGarrison(const Element& field) {
    return TableValue::table().set("reward", readWarReward(field)).set("npcList", readDefenders(field));
}

TableValue readStronghold(const Element& city) {
    return city.record("id bg:text bgEffect:text bgMusic:text").merge(readArea(city)).merge(readGarrison(city));
}

TableValue parse_wrestwar_xml(const Element& root) {
    return mapOf(root.children(), "id", readStronghold);
}

TableValue readTreasureGuard(const Element& guard) {
    return guard.record("id name:text head:text level description:text")
        .merge(readArea(guard))
        .merge(readGarrison(guard));
}

TableValue parse_treasure_xml(const Element& root) {
    // Treasures are numbered as they are read, not by a value of the source: the first gets 1, the
    // second 2. The reader changes this counter by reference, so both must stay within this call.
    int position = 0;
    return listOf(root.children(), [&position](const Element& treasure) {
        return treasure.record("bg:text bgEffect:text bgMusic:text")
            .set("id", ++position)
            .set("guard", mapOf(treasure.children(), "id", readTreasureGuard));
    });
}

TableValue parse_intruder_xml(const Element& root) {
    // The same `id` of 1 goes into every row, so only the key, the `type`, tells the rows apart.
    const auto soldier = [](const Element& type) { return type.record("name:text modelID=model").set("id", 1); };
    // The record of `revival` is the table itself, so its value lies at the top level beside the
    // nested parts. The rectangles are nested here, under the key `aera`.
    return root.child("revival")
        .record("revival=gold")
        .set("aera", readArea(root))
        .set("beacon", root.child("beacon").record("first_gold gold"))
        .set("npcList", mapOf(root.child("npc_types").children(), "type", soldier));
}

/// A city is read in the order of its file, so one that lacks several parts is refused for the first.
TableValue readCity(const Element& city) {
    // The values of `fort` join the city's own fields, without a level between. The camp names
    // passed to `readArea` give fields such as `attack_origin_left`.
    return city.record("id name:text bg:text bgMusic:text")
        .merge(city.child("fort").record("attack_hp defence_hp pk_hp attack_x attack_y defence_x defence_y"))
        .set("reward", readWarReward(city))
        .merge(readArea(city, "attack_origin", "defence_origin"))
        .set("npcList", readDefenders(city));
}

TableValue parse_citywar_xml(const Element& root) {
    return TableValue::table().set("citys", mapOf(root.child("citys").children(), "id", readCity));
}

// The number is the place in the source list. The name serves twice: "wrest" is the source to load
// and makes the module `xml_wrest`.
const Source WREST_WAR{20, "wrest", "g_wrestConfig", parse_wrestwar_xml};
const Source TREASURE_WAR{21, "treasure", "g_treasureConfig", parse_treasure_xml};
const Source INTRUDER{22, "intruder", "g_intruderConfig", parse_intruder_xml};
const Source CITY_WAR{27, "citywar", "g_citywarXml", parse_citywar_xml};

}  // namespace
}  // namespace ink::convert
