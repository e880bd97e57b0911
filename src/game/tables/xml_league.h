#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/ResourceReward.h"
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

struct AllianceGuard : AllianceFigure {
    /// Unread: the server says when a guard is back.
    int refresh_time{};
};

/// A figure of the border land that nothing reads.
struct AllianceDispatch : AllianceFigure {
    int r{};
};

/// A ground of the land; unread.
struct AllianceZone {
    int left{};
    int top{};
    int right{};
    int bottom{};
};

struct AllianceSceneConfig {
    /// Unread: the scene is found by its alliance id.
    int map_id{};
    std::string name;
    int background{};
    MapArea walkBounds;
    List<AllianceEntry> entries;
    /// The border land has no envoys and no guards.
    TableMap<AllianceFigure> envoys;
    List<AllianceGuard> guards;
    TableMap<AllianceFigure> materials;
    /// The stock after a refill.
    int materials_value{};
    /// The seconds that a robbery takes.
    int materials_rob_cd{};
    /// Unread, as the ten below.
    int materials_carry_volume{};
    TableMap<AllianceDispatch> dispatchs;
    int width{};
    int height{};
    int is_alli{};
    int enabled_pk{};
    std::string icon;
    std::string sound;
    std::string mark;
    std::optional<AllianceZone> land_zone;
};

struct AllianceTaskConfig {
    int id{};
    std::string name;
    /// "{0}" is the target and "{1}" the progress.
    std::string description;
    int count{};
    /// A row of `g_rewardConfig`.
    int reward{};
    /// Unread, as the two below.
    std::string track_txt;
    std::string icon;
    int target_type{};
};

struct AllianceTaskTable {
    TableMap<AllianceTaskConfig> taskList;
    /// Unread, as `mission_delivered`.
    std::string mission_complete;
    std::string mission_delivered;
};

/// A rank's seal reward; unread.
struct AllianceSealReward {
    int id{};
    double money{};
    double gold{};
    int prestige{};
    std::optional<ItemReward> item;
};

/// The seal rewards with their texts, all unread and texts also where they hold numbers.
struct AllianceSealRewards {
    std::string name;
    std::string desc;
    std::string additionTime;
    std::string allianceLeaderAddition;
    std::string killManAddition;
    std::string allianceAddition;
    std::string moneyBase;
    std::string killMoneyRate;
    std::string killedMoneyRate;
    std::string sealMoneyRate;
    /// By rank.
    TableMap<AllianceSealReward> rewards;
};

struct AllianceSealRules {
    /// The points at which a gang's seal bar is full.
    int gangMaxSealPoint{};
    /// Unread, as the rest: texts, also where they hold numbers.
    std::string startTime;
    std::string duration;
    std::string earlierNoticeTime;
    std::string sealReadyCd;
    std::string sealMaxReadyCd;
    std::string sealReadyCdAddStep;
    std::string sealReadyCdDecStep;
    std::string sealRate;
    std::string statueMaxSealPoint;
    TableMap<std::string, std::string> score;
    TableMap<std::string, std::string> sealNTF;
    AllianceSealRewards sealRewards;
};

struct LeagueConfig {
    /// Unread, as `exit_alli_cost_mod`.
    double exit_alli_cost{};
    double exit_alli_cost_mod{};
    TableMap<AllianceSceneConfig> scene;
    AllianceTaskTable tasks;
    AllianceSealRules seal;
};

extern const Table<LeagueConfig> g_leagueConfig;

}  // namespace ink
