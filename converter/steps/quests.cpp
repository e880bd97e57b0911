/*
 * Converts the chapter quests and the subtasks into tables. Chapters stay nested: a chapter maps
 * task ids to tasks, and a task carries its reward and one target with its steps. Subtasks are
 * flattened instead into parallel maps that share one computed index, so a reader finds the text,
 * total, reward and trigger of a subtask under the same key. The constants at the end bind each
 * parser to its source.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

// Leaves room for ids 0 to 999 within a type: type 3 with id 12 gives 3012. An id of 1000 would
// run into the next type, as type 1 with id 1000 and type 2 with id 0 both give 2000.
constexpr int SUBTASK_TYPE_FACTOR = 1000;
constexpr int QUEST_TRIGGER = 1;

TableValue queryRewardInfo(const Element& element) {
    const auto reward = element.optionalChild("reward");
    // Chapters and tasks share this reader, and either may come without a reward.
    if (!reward) return {};
    return reward->record("money antecedent xiuwei exp")
        .set("item", listOf(reward->children("item"), "id quality count autowearheroid"));
}

TableValue readStep(const Element& step) {
    TableValue row = step.record("id map npcid");
    // Child elements count as dialogue lines whatever their tag, so a new kind of child under a
    // step would end up in the dialogue.
    const Elements lines = step.children();
    if (!lines.empty()) row.set("dialog", listOf(lines, "head name:text text:text"));
    return row;
}

TableValue queryStep(const Element& target) {
    return mapOf(target.children(), "id", readStep);
}

TableValue readTarget(const Element& target) {
    // The kill counter is not read from the source; it starts at 0 beside the wanted killnum.
    return target.record("type trackmapid trackfloorid tracknpcid trackmodelid trackstr:text killnum")
        .set("haskillednum", 0)
        .set("step", queryStep(target));
}

TableValue queryTaskInfo(const Element& task) {
    return task.record("id name:text level")
        .set("reward", queryRewardInfo(task))
        .set("target", readTarget(task.child("targets").child("target")));
}

TableValue readChapter(const Element& chapter) {
    return chapter.record("id name:text")
        .set("reward", queryRewardInfo(chapter))
        .set("tasks", mapOf(chapter.child("tasks").children(), "id", queryTaskInfo));
}

TableValue parse_tasks_xml(const Element& root) {
    return mapOf(root.children(), "id", readChapter);
}

TableValue readSubtaskReward(const Element& task) {
    const Element rewards = task.child("rewards");
    return rewards.record("gold money antecedent exp")
        .set("item", listOf(rewards.children("item"), "id quality count"));
}

TableValue readSubtaskTrigger(const Element& task) {
    // Stays an empty table when no trigger has the quest type. If several have it, the last one
    // wins.
    TableValue position = TableValue::table();
    for (const Element& trigger : task.child("triggers").children("trigger")) {
        if (trigger.integer("type") == QUEST_TRIGGER) position = trigger.record("chapter task");
    }
    return position;
}

/// Each task is read whole before the next, so a source that lacks several parts is refused for the first of them.
TableValue parse_subtask_xml(const Element& root) {
    TableValue names = TableValue::table();
    TableValue texts = TableValue::table();
    TableValue totals = TableValue::table();
    TableValue rewards = TableValue::table();
    TableValue triggers = TableValue::table();
    for (const Element& type : root.children("tasks")) {
        // Descriptions are keyed by the bare type, not by the combined index, and a type without
        // tasks still gets one.
        names.set(type.integer("type"), type.text("desc"));
        for (const Element& task : type.children("task")) {
            const std::int64_t index = type.integer("type") * SUBTASK_TYPE_FACTOR + task.integer("id");
            texts.set(index, task.text("des"));
            totals.set(index, task.integer("total"));
            rewards.set(index, readSubtaskReward(task));
            triggers.set(index, readSubtaskTrigger(task));
        }
    }
    return TableValue::table({
        {"xmlTasksDesc", names},
        {"xmlTaskDec", texts},
        {"xmlTaskTotal", totals},
        {"xmlReward", rewards},
        {"xmlTrigger", triggers},
    });
}

const Source SUBTASK{39, "subtask", "g_subtaskConfig", parse_subtask_xml};
const Source TASKS{68, "tasks", "g_tasksConfig", parse_tasks_xml};

}  // namespace
}  // namespace ink::convert
