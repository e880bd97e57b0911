#pragma once

#include "game/tables/Battlefield.h"
#include "game/tables/Table.h"

namespace ink {

/// Unread: the beacon's price comes from the price table.
struct IntruderBeacon {
    int first_gold{};
    int gold{};
};

struct IntruderConfig {
    BattlefieldAreas aera;
    /// By soldier type.
    TableMap<BattlefieldNpc> npcList;
    /// Unread.
    int revival{};
    IntruderBeacon beacon;
};

extern const Table<IntruderConfig> g_intruderConfig;

}  // namespace ink
