#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"
#include "game/tables/WalkGrid.h"

namespace ink {

/// The first of the maps on which gangs call bosses. The open-map list leaves them out.
inline constexpr int GANG_BOSS_MAP = 910001;

/// A place in a battle formation and the NPC on it.
struct BattlePosition {
    int id{};
    int npc{};
};

/// One figure on the map and one fight.
struct MonsterGroup {
    int id{};
    std::string name;
    std::string model;
    List<BattlePosition> pos;
};

/// Where and how often monsters come back.
struct SpawnArea {
    int x{};
    int y{};
    int r{};
    int refresh_time{};
};

struct MonsterArea : SpawnArea {
    int id{};
    List<MonsterGroup, 0> npcs;
};

struct BossDropKind {
    std::vector<ItemReward> items;
    /// Unread, as the three below.
    int id{};
    std::string name;
    int min_count{};
    int max_count{};
};

struct BossCallCondition {
    int need_score{};
    int need_level{};
};

struct OpenMapBoss : SpawnArea {
    int id{};
    std::string name;
    std::string model;
    /// "HeroHeads/<icon>.png".
    std::string icon;
    /// The effect under its feet, "Effect/1320052_1_<ring>".
    int ring{};
    List<BattlePosition> npc;
    List<BossDropKind> typeList;
    /// Only for the bosses that a gang can call.
    std::optional<BossCallCondition> callboss;
    /// Unread, as `move_speed`.
    int type_id{};
    double move_speed{};
};

/// What a role must achieve on the floor below.
struct FloorCondition {
    int level{};
    int killed_npcid{};
    int killed_count{};
    /// Unread, as `task`.
    int chapter{};
    int task{};
};

/// A floor's safe ground; no shipped floor has one.
struct OpenMapSafeZone {
    int left{};
    int top{};
    int right{};
    int bottom{};
};

struct OpenMapFloor {
    int id{};
    std::string name;
    /// "Map/<background>.jpg".
    std::string background;
    /// The walk area; (fx, fy) is also the start point.
    int fx{};
    int fy{};
    int ex{};
    int ey{};
    bool enabled_pk{};
    /// The boss whose countdown is shown; 0 for none.
    int cd_boss{};
    List<FloorPortal> entries;
    /// Unread: the source's `next` beside the transport points; the next floor is found among them.
    int entriesNext{};
    std::optional<FloorCondition> condition;
    TableMap<MonsterArea> areas;
    List<OpenMapBoss> bosses;
    /// Unread, as the two below.
    int entry{};
    std::string pkbackgroud;
    std::optional<OpenMapSafeZone> safe_zone;
};

/// An entry of an open map's drop list: an item, or a whole group of drops with a picture and texts of its own.
struct OpenMapDrop {
    /// 0 for a group.
    int itemId{};
    std::string picture;
    std::string name;
    std::string description;
    int quality{};
};

struct OpenMapCondition {
    int need_level{};
    QuestPosition task;
    /// Unread.
    int suggest_level{};
};

/// A shared dungeon map. Whether a role has entered it before belongs to a store.
struct OpenMapConfig {
    int id{};
    std::string name;
    /// "InstanceListIcon/<icon>.png", and large as ".jpg".
    std::string icon;
    std::string desc;
    std::vector<OpenMapDrop> dropTip;
    std::string sound;
    OpenMapCondition condition;
    TableMap<OpenMapFloor> floor;
};

struct OpenMapRules {
    /// The money for one contribution to a gang boss.
    int money_call_price{};
    /// Unread, as the eight below.
    int auto_per{};
    int attack_cd{};
    int hr_cd{};
    int pve_fhcd{};
    int pvp_fhcd{};
    int min_boss_floor{};
    int max_boss_floor{};
    int fee_call_times{};
    int gold_call_price{};
};

struct OpenMapTables {
    OpenMapRules config;
    TableMap<OpenMapConfig> copyList;
};

extern const Table<OpenMapTables> g_openedCopyConfig;

}  // namespace ink
