#include "converter/Source.h"

namespace ink::convert {
namespace {

constexpr int SUBTASK_TYPE_FACTOR = 1000;
constexpr int QUEST_TRIGGER = 1;

TableValue queryRewardInfo(const Element& element) {
    const auto reward = element.optionalChild("reward");
    if (!reward) return {};
    return reward->record("money antecedent xiuwei exp")
        .set("item", listOf(reward->children("item"), "id quality count autowearheroid"));
}

TableValue readStep(const Element& step) {
    TableValue row = step.record("id map npcid");
    const Elements lines = step.children();
    if (!lines.empty()) row.set("dialog", listOf(lines, "head name:text text:text"));
    return row;
}

TableValue queryStep(const Element& target) {
    return mapOf(target.children(), "id", readStep);
}

TableValue readTarget(const Element& target) {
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

/// One value of every side task, by the task's index.
TableValue subtaskColumn(const Elements& types, const RowReader& readValue) {
    TableValue column = TableValue::table();
    for (const Element& type : types) {
        for (const Element& task : type.children("task")) {
            column.set(type.integer("type") * SUBTASK_TYPE_FACTOR + task.integer("id"), readValue(task));
        }
    }
    return column;
}

TableValue readSubtaskReward(const Element& task) {
    const Element rewards = task.child("rewards");
    return rewards.record("gold money antecedent exp")
        .set("item", listOf(rewards.children("item"), "id quality count"));
}

TableValue readSubtaskTrigger(const Element& task) {
    TableValue position = TableValue::table();
    for (const Element& trigger : task.child("triggers").children("trigger")) {
        if (trigger.integer("type") == QUEST_TRIGGER) position = trigger.record("chapter task");
    }
    return position;
}

TableValue parse_subtask_xml(const Element& root) {
    const Elements types = root.children("tasks");
    return TableValue::table({
        {"xmlTasksDesc", mapOf(types, "type", [](const Element& type) { return type.text("desc"); })},
        {"xmlTaskDec", subtaskColumn(types, [](const Element& task) { return task.text("des"); })},
        {"xmlTaskTotal", subtaskColumn(types, integerOf("total"))},
        {"xmlReward", subtaskColumn(types, readSubtaskReward)},
        {"xmlTrigger", subtaskColumn(types, readSubtaskTrigger)},
    });
}

const Source SUBTASK{39, "subtask", "g_subtaskConfig", parse_subtask_xml};
const Source TASKS{68, "tasks", "g_tasksConfig", parse_tasks_xml};

}  // namespace
}  // namespace ink::convert
