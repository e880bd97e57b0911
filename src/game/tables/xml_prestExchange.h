#pragma once

#include "game/tables/Table.h"

namespace ink {

struct PrestigeGood {
    int item_id{};
    int count{};
    int quality{};
    /// The prestige to hold for it to be offered.
    int need{};
    /// The prestige paid for one piece.
    int cost{};
};

/// In display order.
extern const Table<List<PrestigeGood>> g_prestExchange;

/// The first row of that item, or null.
const PrestigeGood* findPrestigeGood(int itemId);

}  // namespace ink
