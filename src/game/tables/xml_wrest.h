#pragma once

#include "game/tables/Battlefield.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

/// The world-map id of the gang stronghold, the one row of the table.
inline constexpr int WREST_STRONGHOLD_ID = 9;

struct WrestFieldConfig : BattlefieldAreas {
    int id{};
    std::string bg;
    TableMap<BattlefieldNpc> npcList;
    /// Unread, as `bgEffect` and `bgMusic`.
    ResourceReward reward;
    std::string bgEffect;
    std::string bgMusic;
};

extern const IdTable<WrestFieldConfig> g_wrestConfig;

}  // namespace ink
