/*
 * Reads a crystal's values, growth item and raising price from the digging table, whose rows lead
 * to items that hold the actual values.
 */
#include "game/formulas/digging.h"

#include <algorithm>

#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"

namespace ink {

namespace {

constexpr int CRYSTAL_VALUE_PRICE = 344;

}  // namespace

int crystalLevelValue(int level) {
    const DigLevel* row = g_dig->kItems.find(level);
    const ItemConfig* item = row ? g_items.find(row->item_id) : nullptr;
    return item ? item->qualityUpgradeValue.value_or(0) : 0;
}

int crystalTargetValue(int level) {
    // The target is the next level's row, held at the last one: of ten rows, level 3 looks at row
    // 4, and levels 9 and 10 both at row 10. That is why isCrystalFull tests the level too.
    const DigLevel& next = g_dig->kItems.at(std::min(level, g_dig->kItems.size() - 1) + 1);
    return g_items.at(next.item_id).qualityUpgradeValue.value_or(0);
}

bool isCrystalFull(int level, int value) {
    return level >= g_dig->kItems.size() && value >= crystalTargetValue(level);
}

const DigGrowth& crystalGrowthAt(int level) {
    return g_dig->kIdentify.at(g_dig->kItems.at(level).type);
}

double crystalRaisePrice(int level, int value) {
    return (static_cast<double>(crystalTargetValue(level)) - value) * g_goldconfig.at(CRYSTAL_VALUE_PRICE);
}

}  // namespace ink
