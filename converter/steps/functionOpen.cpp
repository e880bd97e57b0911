#include "converter/Source.h"

namespace ink::convert {
namespace {

constexpr int QUEST_CONDITION = 0;

TableValue readCondition(const Element& condition) {
    return condition.record(condition.integer("type") == QUEST_CONDITION ? "chapter task" : "level");
}

// Functions and conditions are picked by their element names. Counting the children by how many of them are named
// so, and reading that many from the first, would read a note or any other element in front as a function or a
// condition and leave the last real one out.
TableValue readFunction(const Element& function) {
    return function.record("name:text btnname:text")
        .set("condition", mapOf(function.children("condition"), "type", readCondition));
}

TableValue parse_functionOpen_xml(const Element& root) {
    return mapOf(root.children("function"), "id", readFunction);
}

TableValue parseOpenTexts(const Element& root) {
    TableValue texts = TableValue::table();
    for (const Element& button : root.children())
        texts.set(button.text("id"), button.record("text:text npcWords:text"));
    return texts;
}

const Source FUNCTION_OPEN{
    12,
    "functionOpen",
    {{"g_funcOpenConfig", parse_functionOpen_xml}, {"g_funcBtnNameList", parseOpenTexts, "btnOpenText"}}};

}  // namespace
}  // namespace ink::convert
