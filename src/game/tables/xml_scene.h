#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/Table.h"
#include "game/tables/WalkGrid.h"

namespace ink {

inline constexpr int FIRST_CITY_MAP = 700001;
inline constexpr int MAIN_CITY_MAP = 700004;
inline constexpr int GANG_CITY_MAP = 700099;

inline constexpr int SELLER_NPC = 300225;
/// These two stand in the main city.
inline constexpr int DAILY_TASK_NPC = 300868;
inline constexpr int COMPOSITE_NPC = 301127;
/// These two stand in the gang city.
inline constexpr int CITY_TASK_NPC = 301123;
inline constexpr int TREASURE_GUARD_NPC = 301126;

/// What a tap on a scene NPC opens. Any other value means talk.
enum class NpcFunction {
    Seller = 0,
    Castellan = 1,
    Merchant = 3,
    CityTasks = 4,
    TreasureGuard = 5,
    Composite = 6,
    DailyTasks = 7,
    Grandmother = 8,
};

struct SceneNpcConfig {
    std::string name;
    /// The figure's model.
    std::string icon;
    int headid{};
    int x{};
    int y{};
    /// What it says without quest business; "[name]" stands for the role's name.
    std::string dialog;
    int levelShowID{};
    QuestPosition shownAfter;
    /// Nothing when the story never hides it.
    std::optional<QuestPosition> hiddenAfter;
    std::optional<NpcFunction> fun;
    /// Unread: the value that the source gives with the function.
    int funValue{};
    /// Unread, as the four below.
    int fight{};
    int level{};
    int frontID{};
    int figureNum{};
    std::string fightBKPath;
};

/// A city map.
struct SceneConfig {
    std::string name;
    /// The background, "Map/<iconid>.jpg".
    std::string iconid;
    std::string sound;
    /// The transport point.
    int tx{};
    int ty{};
    /// Unread: a point on the road.
    int x{};
    int y{};
    /// Unread, as `safe`.
    int transID{};
    int safe{};
    WalkGrid path;
    TableMap<SceneNpcConfig> npc;
};

extern const IdTable<SceneConfig> g_sceneConfig;

}  // namespace ink
