#pragma once

#include <cstdint>
#include <optional>

#include "game/tables/EstateShop.h"

namespace ink {

struct DailyCommodity;
enum class EstateBuilding : std::uint8_t;

/// The level of the workshop, the blacksmith or the foundry, and the experience gathered within it.
struct EstateShopProgress {
    int level{};
    int exp{};

    bool operator==(const EstateShopProgress&) const = default;
};

/// Experience may cross several levels at once. At the top level none is kept.
EstateShopProgress afterGainingExp(EstateShopProgress progress, int gained, const EstateShopLevels& levels,
                                   int topLevel);

/// The gold for the rest of a building's level. What has been gathered counts in whole per cent. -1 for a building
/// without a price.
double calcEstateBuildingLevelupGoldCost(EstateBuilding building, EstateShopProgress progress, int neededExp,
                                         double basePrice);

/// The gold that finishes a workshop's production with that many seconds left.
double calcProduceCDTimeToGold(int secondsLeft, double goldPerMinute);

/// The units of twelve minutes, each begun, that clearing the wing's practice cooldown costs.
int calcEstateWingPracCDTimeToGold(int secondsLeft);

/// The quality that the foundry reaches with a score: the stones' values plus the foundry's level.
/// 0 means that the stones are not enough.
int foundedQuality(int useLevel, int score);

/// The chance, 0 to 1, of the better result that the foundry shows.
double foundingBetterChance(int useLevel, int score);

/// A recast gives `quality` with this chance, and otherwise one less.
struct FoundingOdds {
    int quality{};
    int percent = 100;

    bool operator==(const FoundingOdds&) const = default;
};

/// For equipment of any use level: it counts as the bracket that it falls into.
FoundingOdds foundingOdds(int useLevel, int score);

struct CommodityPrice {
    double amount{};
    bool inGold{};
};

/// Nothing for a good that has no price and cannot be bought.
std::optional<CommodityPrice> commodityPrice(const DailyCommodity& good);
/// The price that a good had before: in gold when it had a gold price, otherwise in money, 0 included.
CommodityPrice formerCommodityPrice(const DailyCommodity& good);

}  // namespace ink
