/*
 * Turns the item list into the cells of one bag tab: each item is paired with its table row,
 * filtered by tab, sorted, then split into cells. The rows point into allEquipments and the item
 * table, so they serve only within one call.
 */
#include "game/state/BagLists.h"

#include <algorithm>
#include <array>

#include "game/state/ItemStore.h"
#include "game/tables/xml_items.h"

namespace ink {
namespace {

/// Far more than any bag holds: a wild count must not exhaust the memory.
constexpr int MAX_CELLS_OF_A_STACK = 10'000;

struct Row {
    const ItemInstance* item;
    const ItemConfig* model;
};

// The temporary test comes first, so temporary equipment lands in Temporary and not in Equipment.
// The model must not be null for a permanent item; listBagCells checks it beforehand.
BagTab tabOf(const Row& row) {
    if (!row.item->isPermanent()) return BagTab::Temporary;
    if (row.model->isEquipment()) return BagTab::Equipment;
    return row.model->itemType == ItemType::Fragment ? BagTab::Stuff : BagTab::Props;
}

/// Lowest first; what is negated runs from high to low.
std::array<double, 6> sortKey(const Row& row) {
    const auto& [item, model] = row;
    constexpr double UP = 1, DOWN = -1;
    if (model->isEquipment()) {
        return {DOWN * model->useLevel, UP * model->equipType.value_or(0),
                UP * item->model_id,    DOWN * item->qnt_type,
                DOWN * item->lvl,       DOWN * item->stone_id};
    }
    // The two keys left out are 0. These rows are never compared with equipment, which has a tab
    // of its own.
    return {UP * static_cast<int>(model->itemType), DOWN * model->useLevel, DOWN * item->qnt_type, UP * item->model_id};
}

}  // namespace

std::vector<BagCell> listBagCells(BagTab tab) {
    std::vector<Row> rows;
    for (const ItemInstance& item : allEquipments) {
        const Row row{&item, g_items.find(item.model_id)};
        if (row.model && !item.isWorn() && tabOf(row) == tab) rows.push_back(row);
    }
    if (tab != BagTab::Temporary) std::ranges::stable_sort(rows, {}, sortKey);

    std::vector<BagCell> cells;
    for (const auto& [item, model] : rows) {
        const int count = tab == BagTab::Temporary ? 1 : std::min(model->cellsFor(item->count), MAX_CELLS_OF_A_STACK);
        if (count == 1) {
            cells.push_back({item->id, item->count});
            continue;
        }
        for (int cell = 0; cell < count; ++cell) {
            // With a limit of 10, a stack of 25 over three cells has rests of 25, 15 and 5, shown
            // as 10, 10 and 5.
            const int rest = model->isEquipment() ? model->stackLimit : item->count - cell * model->stackLimit;
            cells.push_back({item->id, std::min(rest, model->stackLimit), true});
        }
    }
    return cells;
}

}  // namespace ink
