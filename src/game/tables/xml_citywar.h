#pragma once

#include "game/tables/Battlefield.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct WarCityConfig {
    static constexpr int MAP_ID_BASE = 700000;

    int id{};
    std::string name;
    std::string bg;
    /// The full strength and the place of each side's fort.
    int attack_hp{};
    int defence_hp{};
    MapSpot attackFort;
    MapSpot defenceFort;
    MapArea attack_origin;
    MapArea battle_field;
    MapArea defence_origin;
    TableMap<BattlefieldNpc> npcList;
    /// Unread, as `pk_hp` and `reward`.
    std::string bgMusic;
    int pk_hp{};
    ResourceReward reward;

    int mapId() const { return MAP_ID_BASE + id; }

    /// Where a side may walk: its camp while the war prepares, camp and field once it has started.
    MapArea walkBounds(bool attacker, bool started) const;
};

struct CityWarTable {
    TableMap<WarCityConfig> citys;
};

extern const Table<CityWarTable> g_citywarXml;

}  // namespace ink
