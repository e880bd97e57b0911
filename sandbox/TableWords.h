#pragma once

#include <string>

#include "game/tables/Edition.h"
#include "game/tables/Table.h"

namespace ink::sandbox {

/// A text of a rule table as the tables of the edition word it, such as a guardian's name that a report carries:
/// the same field of the same row in that edition's module. A text that the module does not hold comes back as it is.
std::string tableWord(Edition edition, const TableBase& table, const std::string& text);

}  // namespace ink::sandbox
