#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/Table.h"

namespace ink {

enum class WorldEntryType {
    City = 0,
    /// An alliance map too, which its scene id tells apart.
    OpenMap = 1,
    GangStronghold = 2,
};

/// An icon of the world map.
struct WorldMapEntry {
    int sceneID{};
    /// For a city, also its id in the city war.
    int id{};
    WorldEntryType type{};
    /// Broken into lines at its blanks.
    std::string name;
    /// Drawn as "Map/<iconID>.png", and pressed as "Map/<iconID>2.png".
    std::string iconID;
    int itemX{};
    int itemY{};
    int openLv{};
    QuestPosition opensAt;
    /// Unread, as the five below: an icon opens by `openLv` and `opensAt`.
    int enterLv{};
    int openQuest{};
    int occupyAble{};
    int frontID{};
    std::string openTime;
    std::string closeTime;
};

/// By scene id.
extern const IdTable<WorldMapEntry> g_worldConfig;

}  // namespace ink
