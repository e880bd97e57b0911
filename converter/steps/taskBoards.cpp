/*
 * Converts three task boards: daily tasks, city tasks and activeness. Daily tasks are split into
 * many maps by id, and some elements are walked more than once to fill maps with the same keys.
 * City tasks nest from degree to task to a list of rewards. Activeness holds tasks, types and
 * score chests side by side.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

// Compared with a trigger's id here, and decides which columns that trigger is read with.
constexpr int QUEST_TRIGGER = 1;

TableValue readQuality(const Element& quality) {
    // The rewards are merged into the row, so prestige and stamina lie next to count, not in a
    // table of their own.
    return quality.record("count").merge(quality.child("rewards").record("prestige stamina"));
}

TableValue readScoreBox(const Element& point) {
    const Element rewards = point.child("rewards");
    TableValue row = rewards.record("money antecedent exp gold prestige stamina gangContris=gangcon xiuwei");
    const Elements crystals = rewards.children();
    // The children of the rewards become a map from id to bare value. The key `list` is missing
    // when there are none, so readers must allow for that.
    if (!crystals.empty()) row.set("list", mapOf(crystals, "id", integerOf("value")));
    return row;
}

TableValue readTriggers(const Element& section) {
    TableValue triggers = TableValue::table();
    for (const Element& trigger : section.children("trigger")) {
        // All triggers end up in one flat table. A trigger with id 1, chapter 2 and task 5
        // followed by one with id 2 and level 30 gives chapter 2, task 5 and level 30.
        triggers.merge(trigger.record(trigger.integer("id") == QUEST_TRIGGER ? "chapter task" : "level"));
    }
    return triggers;
}

TableValue readTargets(const Element& section) {
    // Builds one map from level to monster to a single value. It runs once per column, so the
    // three results share their keys: monster 4 of level 10 with mapid 7 and floorid 2 gives
    // map[10][4] = 7 and floor[10][4] = 2.
    const auto column = [&](const RowReader& readValue) {
        return mapOf(section.children("level"), "id",
                     [&](const Element& level) { return mapOf(level.children("monster"), "id", readValue); });
    };
    return TableValue::table({
        {"map", column(integerOf("mapid"))},
        {"floor", column(integerOf("floorid"))},
        {"npc", column([](const Element& monster) { return monster.text("npcid"); })},
    });
}

/// The sections are read in the order of the file, so a source that lacks several is refused for the first.
TableValue parse_dailyTask_xml(const Element& root) {
    TableValue daily = root.record("quickly_finish_cost buy_price addition_price");
    daily.set("refreshs", mapOf(root.child("refreshs").children(), "type", "type name:text cost"))
        .set("heads", mapOf(root.child("heads").children("head"), "id", "head:text name:text"))
        .set("qualities", mapOf(root.child("qualities").children("quality"), "id", readQuality))
        .set("dialogs", mapOf(root.child("dialogs").children("dialog"), "id", "name:text type str2:text"));
    const Elements points = root.child("points").children("point");
    // The same points fill two maps: `score` holds the bare score by id, `points` holds what the
    // box contains. The score is not repeated in the box.
    return daily.set("score", mapOf(points, "id", integerOf("score")))
        .set("points", mapOf(points, "id", readScoreBox))
        .set("dialogtypes", mapOf(root.child("dialogtypes").children("type"), "id", "str:text"))
        .set("triggers", readTriggers(root.child("triggers")))
        .set("levels", readTargets(root.child("levels")));
}

TableValue readCityReward(const Element& reward) {
    return reward.record("money gold prestige exp antecedent stamina gangcontri")
        .set("item", listOf(reward.children(), "id quality count"));
}

TableValue readCityTask(const Element& task) {
    return TableValue::table().set("rewards", listOf(task.children(), readCityReward));
}

TableValue readDegree(const Element& degree) {
    // The path to a reward is the degree id, `task`, the task id, `rewards`, then the place in the
    // list.
    return TableValue::table().set("task", mapOf(degree.children(), "id", readCityTask));
}

TableValue parse_citytask_xml(const Element& root) {
    return root.record("group_count")
        .set("types",
             mapOf(root.child("types").children(), "id", [](const Element& type) { return type.text("name"); }))
        .set("refresh", mapOf(root.child("refresh").children(), "id", "name:text min_degree max_degree"))
        .set("degrees", mapOf(root.child("degrees").children(), "id", readDegree));
}

TableValue readChest(const Element& chest) {
    const auto items = chest.optionalChild("items");
    // Without an items element an empty list is passed on, so the chest still gets an `item` map,
    // just an empty one.
    return chest.record("needScore money prestige")
        .set("item", mapOf(items ? items->children("item") : Elements{}, "id", "id quality count"));
}

TableValue parse_activeness_xml(const Element& root) {
    return TableValue::table({
        {"task", mapOf(root.child("tasks").children("task"), "id", "name:text maxTimes rewardScore tip:text")},
        {"type", mapOf(root.child("types").children("type"), "id", "name:text str=.:text")},
        {"reward", mapOf(root.child("rewards").children("reward"), "id", readChest)},
    });
}

const Source DAILY_TASK{35, "dailytask", "g_dailyTaskConfig", parse_dailyTask_xml};
const Source CITY_TASK{41, "citytask", "g_citytaskConfig", parse_citytask_xml};
const Source ACTIVENESS{67, "activeness", "g_activeness", parse_activeness_xml};

}  // namespace
}  // namespace ink::convert
