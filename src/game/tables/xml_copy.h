#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/Table.h"
#include "game/tables/WalkGrid.h"

namespace ink {

/// An opponent in a story instance.
struct CopyNpc {
    int id{};
    std::string name;
    /// 1 where the source gives none.
    int level = 1;
    /// The opponent before it; 0 for the first. Unread: the list comes in this order, and the fights follow the list.
    int frontID{};
    int x{};
    int y{};
    /// The body figure, "NPCBody/<modelID>": it begins with 101 whatever the source says.
    std::string modelID;
    /// Unread, as the three below.
    int headID{};
    std::string dialog;
    std::string bg;
    double scale{};
};

struct CopyStage {
    /// Unread, as `Name`, `tx` and `ty`.
    int id{};
    std::string Name;
    int tx{};
    int ty{};
    /// The background, "Map/<filePath>.jpg".
    std::string filePath;
    /// Unread.
    std::string battleBg;
    Road road;
    /// In fighting order.
    List<CopyNpc> npc;
};

/// What story and team instances share.
struct CopyConfig {
    int id{};
    std::string Name;
    /// The story instance to complete first; 0 for none.
    int FrontID{};
    /// The place in the story that the role must have reached.
    QuestPosition opensAt;
    /// Unread: "true" or "false".
    std::string isopendifficulty;
    std::string sound;
    /// The city from which it is entered.
    int mapid{};
    /// The icon, "InstanceListIcon/<background>.png".
    std::string background;
};

struct StoryCopyConfig : CopyConfig {
    /// Unread: carried into the story scene's entry, where nothing depends on it.
    int levelID{};
    CopyStage level;
};

struct TeamCopyConfig : CopyConfig {
    /// The role level required.
    int level{};
    std::string battleBg;
};

struct CopyTables {
    TableMap<StoryCopyConfig> story;
    /// In the order of the lobby's grid.
    List<TeamCopyConfig> team;
};

extern const Table<CopyTables> g_copyConfig;

}  // namespace ink
