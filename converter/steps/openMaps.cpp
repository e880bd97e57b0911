/*
 * Converts the open maps into one table with general settings under `config` and the maps under
 * `copyList`. The readers nest as the source does: a map reads its floors, a floor its areas and
 * bosses, an area its monster groups, and a boss its drops.
 */
#include "converter/Source.h"
#include "platform/base/Strings.h"

namespace ink::convert {
namespace {

TableValue readPositions(const Element& fighters) {
    // Shared by monster groups and bosses. A group holds its `pos` elements directly, while a boss
    // keeps them in an `npc` child.
    return listOf(fighters.children("pos"), "id npc");
}

TableValue readMonsterGroup(const Element& group) {
    return group.record("id name:text model:text").set("pos", readPositions(group));
}

TableValue readArea(const Element& area) {
    return area.record("id x y r refresh_time")
        .set("npcs", listOf(area.child("npcs").children("npc"), readMonsterGroup, 0));
}

TableValue readDropKind(const Element& kind) {
    return kind.record("id name:text min_count max_count")
        .set("items", listOf(kind.children("item"), "id quality count"));
}

TableValue readBoss(const Element& boss) {
    TableValue row = boss.record("id name:text model:text refresh_time x y r ring type_id move_speed:number icon:text");
    // The key is set only if the element exists, so a boss without `callboss` has no such key
    // rather than an empty table.
    if (const auto call = boss.optionalChild("callboss")) row.set("callboss", call->record("need_score need_level"));
    return row.set("npc", readPositions(boss.child("npc")))
        .set("typeList", listOf(boss.child("reward").children("type"), readDropKind));
}

TableValue readFloor(const Element& floor) {
    TableValue row = floor.record("id cd_boss entry name:text enabled_pk pkbackgroud:text background:text fx fy ex ey");
    // As with `callboss`, a floor lacking a safe zone or a condition goes without the key.
    if (const auto zone = floor.optionalChild("safe_zone")) row.set("safe_zone", zone->record("left top right bottom"));
    if (const auto condition = floor.optionalChild("condition")) {
        row.set("condition", condition->record("chapter task killed_npcid killed_count level"));
    }
    const Element entries = floor.child("entries");
    // The table holds the list of entries and, beside them, the attribute `next` of the enclosing
    // element. `functions` is always an empty table and takes nothing from the source.
    return row.set("entries", listOf(entries.children("entry"), "x y floor").merge(entries.record("next")))
        .set("functions", TableValue::table())
        .set("areas", mapOf(floor.child("areas").children("area"), "id", readArea))
        .set("bosses", listOf(floor.child("bosses").children("boss"), readBoss));
}

TableValue readOpenMap(const Element& map) {
    // Line breaks are removed from the description with nothing put in their place: "one<br>two"
    // becomes "onetwo". Only this exact spelling of the tag is matched.
    return map.record("id name:text icon:text dropTip:text sound:text")
        .set("desc", replaceAll(map.text("desc"), "<br>", ""))
        .set("condition", map.child("condition").record("chapter task need_level suggest_level"))
        .set("floor", mapOf(map.child("floors").children("floor"), "id", readFloor));
}

TableValue parse_openedcopy_xml(const Element& root) {
    const Element scenes = root.child("scenes");
    const TableValue config = scenes.record(
        "auto_per attack_cd hr_cd pve_fhcd pvp_fhcd min_boss_floor max_boss_floor fee_call_times money_call_price "
        "gold_call_price");
    // The children of `scenes` are all read as maps, whatever their element names.
    return TableValue::table({{"config", config}, {"copyList", mapOf(scenes.children(), "id", readOpenMap)}});
}

const Source OPENED_COPY{15, "openedcopy", "g_openedCopyConfig", parse_openedcopy_xml};

}  // namespace
}  // namespace ink::convert
