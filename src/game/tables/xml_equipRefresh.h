#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The rules of re-rolling a piece's extra attributes.
struct EquipRefresh {
    /// Four numbered points on one line.
    std::string content;
    struct Limit {
        int start_quality{};
        int maxCostMoney{};
    } limit;
    /// By the upper end of a level band.
    TableMap<int> equipLevelCostRatio;
    /// By the number of locked attributes.
    TableMap<double> lockCostRatio;
    TableMap<int> lockCostGoldRatio;
};

extern const Table<EquipRefresh> g_equipRefresh;

}  // namespace ink
