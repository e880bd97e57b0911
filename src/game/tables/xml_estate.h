#pragma once

#include "game/tables/MapArea.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

/// What raising the hall to a level needs. The gold price comes from the price table.
struct HallConditions {
    double money{};
    int workshopLvl{};
    int blacksmithLvl{};
    int foundryLvl{};
};

struct HallManagement {
    /// Management actions a day.
    int maxTimes{};
    /// What one action yields.
    ResourceReward manager;
};

struct HallLevelConfig {
    /// Nothing for the first level.
    std::optional<HallConditions> conditions;
    /// By booth place.
    TableMap<MapSpot> boothsPos;
    /// By the name of the object, such as "workshopPos".
    TableMap<MapSpot, std::string> ObjPos;
    HallManagement manage;
};

struct BoothGoodsConfig {
    int id{};
    std::string name;
    /// The hall level needed.
    int ownLvl{};
    double costs_money{};
    double costs_gold{};
    /// The selling time in seconds.
    int cdTime{};
    double reward_money{};
    int reward_exp{};
    double reward_gold{};
    int reward_prestige{};
    int reward_xiuwei{};
    std::vector<ItemReward> reward_item;
    int imageIco{};
    /// The frame drawn is this number plus 10.
    int quality_ImageIco{};
    std::string quality_namecolor;
    std::string boothImage;
    /// The share of `costs_money` that clearing the booth's litter pays; goods that name none pay the whole of it.
    double cleanRatio = 1;
};

struct ServantLevelConfig {
    int id{};
    std::string name;
    std::string imageIco;
    std::string model;
    /// The price of reaching this level.
    double cond_money{};
    double cond_gold{};
    /// The hall's level that this level asks for.
    int cond_needvilllevel{};
    int effect_massageTimes{};
    int effect_staminaAdd{};
    int effect_danceTimes{};
    int effect_xiuweiAdd{};
    int effect_molestTimes{};
    double effect_molestmoney{};
    /// What the workshop's times are multiplied by.
    double effect_workshopRatio = 1;
};

struct WingCrystal {
    int value{};
};

struct WingPracticeReward {
    TableMap<WingCrystal> crystal;
};

struct WingBoxConfig {
    /// The points that one opening needs and takes.
    int needcount{};
    int maxcount{};
    std::vector<ItemReward> obtain;
};

struct WingLevelConfig {
    std::string name;
    /// The servant level needed.
    int slaveylevel{};
    double practiseCostMoney{};
    /// The card's pictures for its three servant levels.
    List<std::string> cardArray;
    TableMap<WingPracticeReward> reward;
    /// By wing level; a level uses its own entry.
    TableMap<WingBoxConfig> boxreward;
};

/// Rows by level, up to `iMaxLvl`.
template <typename Row>
struct EstateLevels : TableMap<Row> {
    int iMaxLvl{};
};

/// Equipment of a use level below `need_lvl` is founded at `quality` at most.
struct FoundingLimit {
    int need_lvl{};
    int quality{};
};

struct FoundingLimits {
    List<FoundingLimit> limit;
};

struct FoundingScore {
    /// The quality.
    int val{};
    int score{};
};

struct FoundingScores {
    /// In rising order.
    List<FoundingScore> quality;
};

struct EstateConfig {
    /// Steals allowed a day.
    int filchTimes{};
    TableMap<HallLevelConfig> hallInfo;
    TableMap<BoothGoodsConfig> boothsItem;
    EstateLevels<ServantLevelConfig> servant;
    EstateLevels<WingLevelConfig> estateWing;
    FoundingLimits foundLimit;
    /// By the use level of the equipment.
    TableMap<FoundingScores> targetItemScore;
};

extern const Table<EstateConfig> g_XmlEstate;

}  // namespace ink
