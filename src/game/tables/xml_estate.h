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
    /// Unread: the gold price comes from the price table.
    double gold{};
};

struct HallManagement {
    /// Management actions a day.
    int maxTimes{};
    /// What one action yields.
    ResourceReward manager;
    /// Unread, as `cleaner`: the server counts the actions done for others and pays for them.
    int maxManagedTimes{};
    ResourceReward cleaner;
};

/// A building's place on the estate map.
struct BuildingSpot {
    int id{};
    double x{};
    double y{};
};

struct HallLevelConfig {
    /// Nothing for the first level.
    std::optional<HallConditions> conditions;
    /// By booth place.
    TableMap<MapSpot> boothsPos;
    /// By the name of the object, such as "workshopPos".
    TableMap<MapSpot, std::string> ObjPos;
    HallManagement manage;
    /// Unread: the buildings stand where the estate's map draws them.
    List<BuildingSpot> BuildingPos;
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
    /// Unread, as the six below: the server shares out what a demolished booth pays and draws its litter.
    double removeMasterRatio{};
    double forcerRatio{};
    double forcedRatio{};
    int targetLvl{};
    int reward_id{};
    int quality_id{};
    std::string forcedImage;
};

struct ServantLevelConfig {
    int id{};
    std::string name;
    std::string imageIco;
    std::string model;
    /// The money price of reaching this level.
    double cond_money{};
    /// Unread: the gold price of a level comes from the price table.
    double cond_gold{};
    /// The hall's level that this level asks for. Unread: the server refuses a raise that the hall does not allow.
    int cond_needvilllevel{};
    int effect_massageTimes{};
    int effect_staminaAdd{};
    int effect_danceTimes{};
    int effect_xiuweiAdd{};
    int effect_molestTimes{};
    double effect_molestmoney{};
    /// What the workshop's times are multiplied by.
    double effect_workshopRatio = 1;
    /// Unread, as the three below: the server applies them to booths, estate rewards and the foundry.
    double effect_boothCDTimeRatio{};
    double effect_boothRewardAddtion{};
    double effect_estateRewardAddtion{};
    double effect_foundryAddtion{};
};

struct WingCrystal {
    int value{};
};

struct WingPracticeReward {
    TableMap<WingCrystal> crystal;
    /// Unread, as the five below: the server draws a practice's reward and reports what it gave.
    double money{};
    int exp{};
    double gold{};
    int prestige{};
    int xiuwei{};
    double probability{};
};

struct WingBoxItem : ItemReward {
    /// Unread: every entry is an item.
    int type{};
};

struct WingBoxConfig {
    /// The points that one opening needs and takes.
    int needcount{};
    /// Unread: the points that a box holds are the server's count.
    int maxcount{};
    std::vector<WingBoxItem> obtain;
    /// Unread: the server decides what a box holds.
    double probability{};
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
    /// Unread, as the four below: the server opens the cards, takes the gold, counts the practices and times them.
    int defactive{};
    int costgold{};
    int practiceTimes{};
    int cdtime{};
    int triggernextLevel{};
};

/// Rows by level, up to `iMaxLvl`.
template <typename Row>
struct EstateLevels : TableMap<Row> {
    int iMaxLvl{};
};

struct EstateWing : EstateLevels<WingLevelConfig> {
    /// Unread: the server times an escort.
    int escortTime{};
};

/// What a visitor to an estate gets or gives in one post. Unread.
struct VisitorReward {
    int rewardType{};
    int value{};
    int percent{};
};

/// A post that a visitor can take in an estate. Unread: the server hands out the posts and their rewards.
struct VisitorPosition {
    int id{};
    std::string name;
    VisitorReward self;
    VisitorReward target;
};

/// Equipment of a use level below `need_lvl` is founded at `quality` at most.
struct FoundingLimit {
    int need_lvl{};
    int quality{};
};

struct FoundingLimits {
    List<FoundingLimit> limit;
    /// Unread: a note for whoever edits the table.
    std::string comment;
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
    EstateWing estateWing;
    FoundingLimits foundLimit;
    /// By the use level of the equipment.
    TableMap<FoundingScores> targetItemScore;

    /// Unread, as the rest: the server holds the rules of rewards, raids, steals, escorts and practice times.
    int rewardTimes{};
    int rewardTimesStep{};
    int rewardTimeLimit{};
    int rewardCDTime{};
    int accTimes{};
    int raidTimes{};
    int filchResourceCDTime{};
    int trainProtectTime{};
    int raidCDTime{};
    int raidTrainInterval{};
    int enemyRewardStart{};
    int enemyRewardEnd{};
    int enemyRewardCount{};
    int wingPracCDLimit{};
    TableMap<VisitorPosition> visitorPositions;
};

extern const Table<EstateConfig> g_XmlEstate;

}  // namespace ink
