/*
 * Defines the text-to-text table that leads from a pet-suit model to its animation.
 */
#include "game/tables/xml_petsuitTable.h"

#include "game/tables/Cell.h"

namespace ink {

const Table<TableMap<std::string, std::string>> g_petsuitTable{"xml_petsuitTable", "g_petsuitTable"};

}  // namespace ink
