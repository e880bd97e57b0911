#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct HuntArrowKind {
    int arrowType{};
    int needHuntLvl{};
    /// Unread, as `rate`.
    int cost{};
    double rate{};
};

struct HuntArrows {
    int speed{};
    /// In rising order of level.
    List<HuntArrowKind> arrow;
};

struct HuntBirdKind {
    int birdType{};
    std::string model;
    std::string name;
    int quality{};
    int speed{};
    int needHuntLvl{};
    int score{};
    double killPro{};
    /// What the bird may drop.
    int stone1{};
    int stone2{};
    std::vector<ItemReward> item;
    /// Unread, as `stone2rate`.
    int stone1rate{};
    int stone2rate{};
};

/// A bird of a level's flock.
struct HuntFlockBird {
    int birdType{};
    int count{};
    double pro{};
    double goldPro{};
};

struct HuntFlock {
    int id{};
    TableMap<HuntFlockBird> bird;
};

struct HuntLevelConfig {
    /// The total score at which the level begins.
    int areaExp{};
    /// Unread, as `birdGroup`: the birds that fly come from the server.
    int areaLvl{};
    HuntFlock birdGroup;
};

struct HuntShopGood {
    int itemId{};
    int quality{};
    /// The price in each kind of stone; 0 for none.
    int stone1{};
    int stone2{};
    int max{};
};

struct HuntRankTier {
    /// Unread: the tiers are listed in table order.
    int minRank{};
    std::vector<ItemReward> item;
};

struct HuntBirdConfig {
    /// The money that an arrow costs.
    double price{};
    int refreshCD{};
    /// By rank tier.
    List<std::string> rankMinScore;
    HuntArrows arrows;
    /// In the order of the catalogue: by rising `needHuntLvl`.
    List<HuntBirdKind> birds;
    /// By hunting level.
    List<HuntLevelConfig> areas;
    List<HuntShopGood> shop;
    List<HuntRankTier> ranks;
    /// Unread.
    int maxBirdGoup{};

    const HuntBirdKind* findBird(int birdType) const;
};

extern const Table<HuntBirdConfig> g_huntBird;

}  // namespace ink
