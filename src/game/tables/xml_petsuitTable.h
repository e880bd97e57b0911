#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The animation of each pet-suit model that flies in the bird hunt, by the model's id as text.
extern const Table<TableMap<std::string, std::string>> g_petsuitTable;

}  // namespace ink
