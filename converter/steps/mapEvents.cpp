/*
 * Converts three map events: the escape battle, the bridge crossing and the drift course. The
 * first two follow the shape of their sources, with small readers for the nested parts; texts from
 * several elements are flattened into one table and kept apart by key prefixes. The drift parser
 * instead turns rows into columns, filling a map of named columns and moving them into the result
 * at the end.
 */
#include <map>

#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

/// The three times go by position, whatever their elements are called.
TableValue readTimeSlot(const Element& round) {
    constexpr std::string_view TIME = "hour minute second";
    const Elements times = round.children();
    // Guards the three indexed reads below. Further children are allowed and ignored.
    if (times.size() < 3) round.fail("needs a ready, a start and an end time");
    return TableValue::table()
        .set("ready_", times[0].record(TIME))
        .set("start_", times[1].record(TIME))
        .set("end_", times[2].record(TIME));
}

TableValue readTextGroups(const Element& groups, std::string_view fields) {
    // Gives a list of maps: the groups follow one another, and within a group the texts are found
    // by id. `fields` is a view, so the characters behind it must last for the whole call; the
    // callers pass literals.
    return listOf(groups.children(), [fields](const Element& group) { return mapOf(group.children(), "id", fields); });
}

TableValue readEscapeTexts(const Element& text) {
    TableValue texts = text.child("open_level").record("open_level=value:text");
    // The three crowd elements share the attribute names `value` and `count`, so without a prefix
    // they would overwrite each other in the flat table. The prefix also forms the element's name:
    // `player_few_` leads to the child `player_few_count`.
    for (const std::string crowd : {"player_few_", "player_many_", "player_little_"}) {
        texts.merge(prefixed(crowd, text.child(crowd + "count").record("value:text count")));
    }
    return texts.merge(prefixed("enter_", text.child("enter").record("confirm:text noItem:text before:text")))
        .merge(prefixed("leave_", text.child("leave").record("quit:text killed:text")))
        .merge(prefixed("reward_", text.child("reward").record("alive:text die:text")))
        .set("cannotFight_value", text.child("cannotFight").text("value"))
        .set("states",
             mapOf(text.child("states").children(), "id", "id value:text count_time:text leave_confirm:text tips:text"))
        .set("logs", readTextGroups(text.child("logs"), "id name:text value:text"))
        .set("enum", readTextGroups(text.child("enum"), "id value:text"));
}

TableValue readEscapeSettings(const Element& config) {
    TableValue settings = TableValue::table();
    // Each name serves as both the child element to look for and the end of the key, so its
    // spelling has to match the source: `pk_cd` is read from the child `pk_cd` and stored as
    // `con_pk_cd`.
    for (const std::string name : {"open_lvl", "pk_bg", "fh_cd", "reset_life_cd", "pk_cd", "max_entercount",
                                   "pk_distance", "active_attack", "passtive_attack", "entry_key", "remind_time"}) {
        settings.set("con_" + name, config.child(name).integer("value"));
    }
    return settings.set("scope", config.child("scope").record("minX minY maxX maxY"))
        .set("player_origin", config.child("player_origin").record("left top right bottom"));
}

TableValue readKillStreaks(const Element& kills) {
    // Streaks are found by their `val`, and the first-blood entries lie in the same table under
    // keys starting with `kill_`. Code that walks the table meets both sorts of key.
    return mapOf(kills.children(), "val", "val text:text")
        .merge(prefixed("kill_", kills.record("firstBlood:text firstSound:text")));
}

TableValue parse_escapeKill_xml(const Element& root) {
    return TableValue::table()
        .set("round", listOf(root.child("time").children("round"), readTimeSlot))
        .set("text", readEscapeTexts(root.child("text")))
        .set("config", readEscapeSettings(root.child("config")))
        .set("scene", mapOf(root.child("escapeScenes").children(), "id", "id min_lvl max_lvl"))
        .set("kill", readKillStreaks(root.child("killCount")));
}

TableValue parse_bridge_xml(const Element& root) {
    // `cross` is used twice: its attributes become the record, and its children become `typeList`
    // inside that record.
    const Element cross = root.child("cross");
    const TableValue kinds = mapOf(cross.children(), "id", "id money gold:number");
    return TableValue::table()
        .set("cross", cross.record("count dec_evil").set("typeList", kinds))
        .set("xmlText", mapOf(root.child("events").children("event"), "id", textOf("text")));
}

constexpr std::string_view COURSE_FIELDS =
    "xmlDistance=distance xmlSpeed=speed xmlLevelDown=level_down:text xmlLevelUp=level_up:text xmlIcon=icon:text "
    "xmlName=name:text xmlPassName=passName:text xmlPassItems=passItems:text xmlAssassinName=assassinName:text "
    "xmlAssassinItems=assassinItems:text";

// Has to contain every key named in COURSE_FIELDS, the two reward keys and the two enemy keys,
// because parse_drift_xml uses the result of its lookups without checking that the column exists.
constexpr std::string_view DRIFT_COLUMNS[] = {
    "xmlDistance", "xmlSpeed",         "xmlLevelDown", "xmlLevelUp",      "xmlIcon",
    "xmlName",     "xmlPassName",      "xmlPassItems", "xmlAssassinName", "xmlAssassinItems",
    "xmlRewardId", "xmlRewardQuality", "xmlNPCName",   "xmlModel",
};

/// The table is stored column by column. Each course is read whole before the next, so a source that lacks several
/// parts is refused for the first of them.
TableValue parse_drift_xml(const Element& root) {
    std::map<std::string, TableValue, std::less<>> columns;
    // Creating the columns up front means a source without any scene still gives all of them, as
    // empty tables.
    for (const std::string_view name : DRIFT_COLUMNS) columns.emplace(name, TableValue::table());
    for (const Element& course : root.child("scenes").children("scene")) {
        const Element prize = course.child("reward").child("item");
        const TableValue row = course.record(COURSE_FIELDS)
                                   .set("xmlRewardId", prize.integer("id"))
                                   .set("xmlRewardQuality", prize.integer("quality"));
        // Spreads the row over the columns: a course with id 3 and a speed of 40 puts 40 at key 3
        // of `xmlSpeed`. Every key of the row is a string, which std::get relies on; an integer
        // key would make it throw.
        for (const auto& [name, value] : row.pairs()) {
            columns.find(std::get<std::string>(name))->second.set(course.integer("id"), value);
        }
        // Both groups share the enemy columns: an enemy met again keeps the later name and model.
        for (const std::string_view group : {"monster", "assassin"}) {
            for (const Element& enemy : course.child(group).child("npcs").children("npc")) {
                // Keyed by the enemy's id and not the course's, so these two columns are shared by
                // all courses as well as by both groups.
                columns.find("xmlNPCName")->second.set(enemy.integer("id"), enemy.text("name"));
                columns.find("xmlModel")->second.set(enemy.integer("id"), enemy.text("model"));
            }
        }
    }
    TableValue drift = TableValue::table();
    // The binding must stay non-const for the move to take effect. The columns are not used again
    // afterwards.
    for (auto& [name, column] : columns) drift.set(name, std::move(column));
    return drift;
}

const Source ESCAPE_KILL{13, "escapeKill", "g_escapeConfig", parse_escapeKill_xml};
const Source BRIDGE{54, "crossBridge", "g_bridge", parse_bridge_xml};
const Source DRIFT_WAR{56, "driftwar", "g_drift", parse_drift_xml};

}  // namespace
}  // namespace ink::convert
