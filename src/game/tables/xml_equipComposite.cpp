/*
 * Reads the composition categories down to their materials, along with the smith and the ways of
 * obtaining.
 */
#include "game/tables/xml_equipComposite.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, CompositeMaterial& material) {
    READ_FIELDS(cell, material, id, types);
    // `values` comes in two forms: a text becomes the hint and leaves the list empty, while
    // anything else is read as the list.
    if (cell["values"].isText()) {
        material.composedHint = cell["values"].as<std::string>();
    } else {
        READ_FIELDS(cell, material, values);
    }
}

TABLE_ROW(CompositeTarget, id, needItem)
TABLE_ROW(CompositeCategory, id, name, open_lvl, item)
TABLE_ROW(CompositeSourceType, id, content)
TABLE_ROW(EquipComposite::Smith, id, dialog)
TABLE_ROW(EquipComposite, npc, layer, types)

const Table<EquipComposite> g_equipComposite{"xml_equipComposite", "g_equipComposite"};

}  // namespace ink
