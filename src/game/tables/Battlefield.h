#pragma once

#include "game/tables/MapArea.h"

namespace ink {

/// The ground on which players fight an army of NPCs: their camp, the field, and the camp of the NPCs.
struct BattlefieldAreas {
    MapArea player_origin;
    MapArea battle_field;
    MapArea npc_origin;

    /// Where a player may walk: the camp while the event prepares, camp and field once it has started.
    MapArea walkBounds(bool started) const { return started ? player_origin.through(battle_field) : player_origin; }
};

/// A soldier that the server places on a battlefield. The figure is "NPCModel/" and `modelID`.
struct BattlefieldNpc {
    /// Unread: the row's key is the same id.
    int id{};
    std::string name;
    int modelID{};
};

void readCell(const Cell& cell, BattlefieldAreas& areas);
void readCell(const Cell& cell, BattlefieldNpc& row);

}  // namespace ink
