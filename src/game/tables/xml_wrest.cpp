/*
 * Reads the gang stronghold's battlefield.
 */
#include "game/tables/xml_wrest.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, WrestFieldConfig& field) {
    // The areas share the row's cell; the cast keeps this reader from calling itself.
    readCell(cell, static_cast<BattlefieldAreas&>(field));
    READ_FIELDS(cell, field, id, bg, npcList);
    READ_OPTIONAL_FIELDS(cell, field, reward, bgEffect, bgMusic);
}

const IdTable<WrestFieldConfig> g_wrestConfig{"xml_wrest", "g_wrestConfig"};

}  // namespace ink
