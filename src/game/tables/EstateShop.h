#pragma once

#include "game/tables/TableMap.h"
#include "platform/base/List.h"

namespace ink {

class Cell;

/// What the workshop or the blacksmith makes at one grade: item models in display order.
struct ProduceGrade {
    List<int> item;
};

struct EstateShopLevel {
    /// Needed to leave the level; 0 at the top.
    int exp{};
};

using EstateShopLevels = TableMap<EstateShopLevel>;

void readCell(const Cell& cell, ProduceGrade& row);
void readCell(const Cell& cell, EstateShopLevel& row);

}  // namespace ink
