/*
 * Calculates the money that strengthening takes and that selling an item brings. The price of a
 * single step is the base: summing steps gives the cost between two levels, and the same sum down
 * to level 0 is added to an equipment's sale price. Slot factors scale both, from separate tables
 * for strengthening and for sale.
 */
#include "game/formulas/skill_equip.h"

#include <algorithm>
#include <cmath>

#include "platform/base/List.h"

namespace ink {
namespace {

/// By slot.
const List<double, 0> STRENGTHEN_FACTORS{2.4, 0.6, 1.6, 1.2, 1, 1, 0.5};
const List<double, 0> SALE_FACTORS{2.4, 0.6, 1.6, 1.2, 0.6, 0.6, 0.5};

// A slot outside the table, such as -1 for a model without one, gets the neutral factor 1.
double factorOf(const List<double, 0>& factors, int style) {
    const double* factor = factors.find(style);
    return factor ? *factor : 1;
}

}  // namespace

double calcEquipmentTypeValue(int style) {
    return factorOf(STRENGTHEN_FACTORS, style);
}

double calcStrengthenMoney(int lvl, int quality, int need_lvl, int style) {
    const double next = lvl + 1.0;
    // From level 9 with quality 3, required level 40 and factor 1: 100 * 4 * 40 / 20 = 800.
    return std::ceil(next * next * (quality + 1.0) * need_lvl * calcEquipmentTypeValue(style) / 20);
}

double calcDemotionEquipMoney(int old_lvl, int new_lvl, int quality, int need_lvl, int style) {
    if (new_lvl < 0) return 0;
    double money = 0;
    // Each pass prices the step that led up to `level`, so 3 down to 0 adds the steps from 2, 1
    // and 0.
    for (int level = old_lvl; level > new_lvl; --level)
        money += std::max(calcStrengthenMoney(level - 1, quality, need_lvl, style), 1.0);
    return money;
}

double calcItemSellPrice(int quality, int need_lvl, ItemType item_type, int equip_type, int sell_price) {
    if (item_type != ItemType::Equipment) return sell_price;
    // Rounding up makes coarse steps: qualities 1 and 4 both give 2.
    const double step = std::ceil(0.8 + (quality + 1.0) * 0.2);
    return std::floor(step * need_lvl * need_lvl * 2 * factorOf(SALE_FACTORS, equip_type) + sell_price);
}

double itemSaleValue(const ItemConfig& model, int quality, int level) {
    const int slot = formulaSlotOf(model);
    const double refund = model.isEquipment() ? calcDemotionEquipMoney(level, 0, quality, model.useLevel, slot) : 0;
    return calcItemSellPrice(quality, model.useLevel, model.itemType, slot, model.sellPrice) + refund;
}

}  // namespace ink
