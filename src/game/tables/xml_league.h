#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/Table.h"

namespace ink {

/// Scenes 1 to 3 are the headquarters of the three alliances.
inline constexpr int ALLIANCE_BORDER_SCENE = 4;

/// A transfer point.
struct AllianceEntry : MapSpot {
    /// The map and the scene that it leads to.
    int scene{};
    int alli_id{};
};

/// An envoy, a guard or a material point.
struct AllianceFigure : MapSpot {
    int id{};
    std::string name;
    std::string model;
};

struct AllianceSceneConfig {
    int map_id{};
    std::string name;
    int background{};
    MapArea walkBounds;
    List<AllianceEntry> entries;
    /// The border land has no envoys and no guards.
    TableMap<AllianceFigure> envoys;
    List<AllianceFigure> guards;
    TableMap<AllianceFigure> materials;
    /// The stock after a refill.
    int materials_value{};
    /// The seconds that a robbery takes.
    int materials_rob_cd{};
};

struct AllianceTaskConfig {
    int id{};
    std::string name;
    /// "{0}" is the target and "{1}" the progress.
    std::string description;
    int count{};
    /// A row of `g_rewardConfig`.
    int reward{};
};

struct AllianceTaskTable {
    TableMap<AllianceTaskConfig> taskList;
};

struct AllianceSealRules {
    /// The points at which a gang's seal bar is full.
    int gangMaxSealPoint{};
};

struct LeagueConfig {
    TableMap<AllianceSceneConfig> scene;
    AllianceTaskTable tasks;
    AllianceSealRules seal;
};

extern const Table<LeagueConfig> g_leagueConfig;

}  // namespace ink
