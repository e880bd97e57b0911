#pragma once

#include "game/tables/Table.h"

namespace ink {

/// Numbers by key, beside a description for the table's editors.
template <typename Value>
struct CommentedRatios : TableMap<Value> {
    /// Unread.
    std::string comment;
};

/// The rules of re-rolling a piece's extra attributes.
struct EquipRefresh {
    /// Four numbered points on one line.
    std::string content;
    struct Limit {
        /// Unread: the screen refuses quality 0 itself.
        int start_quality{};
        int maxCostMoney{};
    } limit;
    /// By the upper end of a level band.
    CommentedRatios<int> equipLevelCostRatio;
    /// By the number of locked attributes.
    CommentedRatios<double> lockCostRatio;
    /// The gold paid by the number of locked attributes, with no description: the screen reads the price table.
    TableMap<int> lockCostGoldRatio;
};

extern const Table<EquipRefresh> g_equipRefresh;

}  // namespace ink
