/*
 * Reads costumes by id; the two icons are read as optional, so a row may leave them out.
 */
#include "game/tables/xml_fashion.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, CostumeConfig& costume) {
    READ_FIELDS(cell, costume, modal, time, attries, info);
    READ_OPTIONAL_FIELDS(cell, costume, iconmale, iconfemale);
}

const IdTable<CostumeConfig> g_fashion{"xml_fashion", "g_fashion"};

}  // namespace ink
