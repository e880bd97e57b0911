/*
 * Reads the blacksmith's products, materials and levels, and cuts a one-line hint out of a
 * material's text.
 */
#include "game/tables/xml_blacksmithshop.h"

#include "game/tables/Cell.h"

namespace ink {

std::string WorkshopMaterial::sourceHint() const {
    std::string hint = text;
    std::erase_if(hint, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    // Without a "<br>" `find` gives `npos`, and the whole text stays; "Mine<br>Shop" gives "Mine".
    return hint.substr(0, hint.find("<br>"));
}

TABLE_ROW(BlacksmithProduct, id, exp, needlvl, good)
void readCell(const Cell& cell, WorkshopMaterial& material) {
    READ_FIELDS(cell, material, id, text);
    READ_OPTIONAL_FIELDS(cell, material, count, type, value);
}
TABLE_ROW(BlacksmithConfig, produce_level, produce_item, produce_good, upgrade_level)

const Table<BlacksmithConfig> g_blacksmithshop{"xml_blacksmithshop", "g_blacksmithshop"};

}  // namespace ink
