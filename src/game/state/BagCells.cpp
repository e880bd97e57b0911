/*
 * Counts bag cells afresh from the item list at each call, so no running total can fall out of
 * step with it.
 */
#include "game/state/BagCells.h"

#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "platform/base/Numbers.h"

namespace ink {

int usedBagCells() {
    int cells = 0;
    for (const ItemInstance& item : allEquipments) {
        if (item.hero_id != 0 || !item.isPermanent()) continue;
        const ItemConfig* model = g_items.find(item.model_id);
        // An item that the table lacks still fills one cell.
        cells = saturatingAdd(cells, model ? model->cellsFor(item.count) : 1);
    }
    return cells;
}

int freeBagCells() {
    return saturatingAdd(g_leadHero.bag_count, -usedBagCells());
}

}  // namespace ink
