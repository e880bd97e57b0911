#pragma once

#include "game/tables/Table.h"

namespace ink {

/// A fighter that is no player's hero.
struct NpcConfig {
    int id{};
    std::string name;
    int quality{};
    /// "HeroHeads/<headID>.png".
    int headID{};
    /// The battle figure.
    std::string modelID;
    int level{};
    int life{};
    /// Unread, as `sound`.
    std::string skill;
    std::string sound;
};

extern const IdTable<NpcConfig> g_npcList;

}  // namespace ink
