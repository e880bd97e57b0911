#pragma once

#include "game/tables/xml_items.h"

// What strengthening costs and what items sell for. The results are whole amounts of money; `style` is the slot.
namespace ink {

double calcEquipmentTypeValue(int style);

/// One step up from `lvl`.
double calcStrengthenMoney(int lvl, int quality, int need_lvl, int style);

/// All steps between the two levels, each at least 1: what raising costs and what demoting returns.
double calcDemotionEquipMoney(int old_lvl, int new_lvl, int quality, int need_lvl, int style);

/// Without the value of any strengthening.
double calcItemSellPrice(int quality, int need_lvl, ItemType item_type, int equip_type, int sell_price);

/// The slot that the formulas take for a model. A model that names none counts as no slot, with the factor of 1 that
/// any other value has, rather than as the first slot's.
inline int formulaSlotOf(const ItemConfig& model) {
    return model.equipType.value_or(-1);
}

/// The sale price with the money that strengthening to `level` has put into the item.
double itemSaleValue(const ItemConfig& model, int quality, int level = 0);

}  // namespace ink
