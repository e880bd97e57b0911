/*
 * Reads story positions, either as a row of their own or from prefixed gate fields.
 */
#include "game/tables/QuestPosition.h"

#include "game/tables/Cell.h"

namespace ink {

// The step is not read and stays 0.
TABLE_ROW(QuestPosition, chapter, task)

QuestPosition readQuestGate(const Cell& row, std::string_view prefix) {
    const auto part = [&](std::string_view name) { return row[fmt::format("{}{}id", prefix, name)].as<int>(); };
    return {part("chapter"), part("task"), part("step")};
}

}  // namespace ink
