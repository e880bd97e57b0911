/*
 * Reads when each function opens and, from a second table of the same module, the popup texts. The
 * number of a condition chooses which field it fills, so a function without conditions keeps level
 * 0 and no task.
 */
#include "game/tables/xml_functionOpen.h"

#include "game/tables/Cell.h"

namespace ink {

namespace {

enum class ConditionType { Quest = 0, Level = 1 };

}  // namespace

void readCell(const Cell& cell, FunctionOpenConfig& function) {
    READ_FIELDS(cell, function, name, btnname);
    for (const auto& [type, condition] : cell["condition"].numbered()) {
        switch (static_cast<ConditionType>(type)) {
            case ConditionType::Quest: function.afterTask = condition.as<QuestPosition>(); break;
            case ConditionType::Level: function.level = condition["level"].as<int>(); break;
            // The unknown type is recorded, since dropping it would let the function open with a
            // condition unchecked.
            default: function.hasUnknownCondition = true;
        }
    }
}

void readCell(const Cell& cell, FunctionOpenText& row) {
    READ_FIELDS(cell, row, text);
    READ_OPTIONAL_FIELDS(cell, row, npcWords);
}

const Table<TableMap<FunctionOpenConfig, GameFunction>> g_funcOpenConfig{"xml_functionOpen", "g_funcOpenConfig"};
const Table<TableMap<FunctionOpenText, std::string>> g_funcBtnNameList{"xml_functionOpen", "g_funcBtnNameList"};

}  // namespace ink
