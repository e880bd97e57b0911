#pragma once

#include "game/tables/Table.h"

namespace ink {

/// Where an effect's top-left corner lies from its figure, in picture pixels (2 per unit), y down.
struct SkillOffset {
    int x{}, y{};
};

/// By effect name, such as "1310036_up". An effect without a row has no offset.
extern const Table<TableMap<SkillOffset, std::string>> g_skill_offset;

}  // namespace ink
