#pragma once

#include "game/tables/Battlefield.h"
#include "game/tables/Table.h"

namespace ink {

struct IntruderConfig {
    BattlefieldAreas aera;
    /// By soldier type.
    TableMap<BattlefieldNpc> npcList;
};

extern const Table<IntruderConfig> g_intruderConfig;

}  // namespace ink
