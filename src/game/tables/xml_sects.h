#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"
#include "game/tables/WalkGrid.h"

namespace ink {

/// The keys of a sect's NPCs and rewards.
inline constexpr int SECT_NORMAL = 1;
inline constexpr int SECT_HARD = 2;

/// A place of an NPC's fight formation; no shipped NPC has one.
struct SectFormationPlace {
    int id{};
    int npc{};
};

struct SectNpc {
    int id{};
    std::string name;
    /// The battle model.
    int modelID{};
    int x{};
    int y{};
    /// Unread.
    List<SectFormationPlace> pos;

    /// The figure on the floor, "NPCBody/<bodyModel>".
    int bodyModel() const;
};

struct SectFloor {
    int id{};
    std::string name;
    std::string sound;
    /// "Map/<background>.jpg".
    std::string background;
    Road road;
    /// By difficulty and then by NPC id.
    TableMap<TableMap<SectNpc>> npcs;
    List<FloorPortal> entry;
};

struct SectReward {
    double money{};
    int antecedent{};
    List<ItemReward, 0> items;
};

struct SectConfig {
    int id{};
    std::string name;
    int level{};
    /// Unread.
    std::string nameIcon;
    /// The floors.
    TableMap<SectFloor> scene;
    /// By difficulty.
    TableMap<SectReward> rewards;
};

struct SectTables {
    /// The seconds of one hang-up run.
    int batchTime{};
    /// Unread.
    int clearCdGold{};
    TableMap<SectConfig> list;
};

extern const Table<SectTables> g_sectsConfig;

}  // namespace ink
