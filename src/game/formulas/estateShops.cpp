/*
 * Holds the rules of the estate's shops: levelling a building, buying off waiting time, the
 * quality that founding reaches, and the prices of daily goods. Founding builds up in layers:
 * foundingOdds reduces the use level to a bracket, foundedQuality turns the score into a quality
 * under qualityCap, and foundingBetterChance measures how near the score is to that quality's
 * step. The functions keep no state and return results for the caller to apply.
 */
#include "game/formulas/estateShops.h"

#include <algorithm>
#include <cmath>

#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/tables/xml_estate.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

constexpr int BEST_FOUNDED_QUALITY = 4;
constexpr int USE_LEVEL_BRACKETS[] = {1, 20, 35, 50, 60, 70, 80, 90, 100, 110};

int qualityCap(int useLevel) {
    // The first limit above the use level decides, so the limits must stand in ascending order of
    // need_lvl.
    for (const FoundingLimit& limit : g_XmlEstate->foundLimit.limit) {
        if (limit.need_lvl > useLevel) return limit.quality;
    }
    return BEST_FOUNDED_QUALITY;
}

std::optional<CommodityPrice> goldOrElseMoney(double gold, double money) {
    if (gold > 0) return CommodityPrice{gold, true};
    if (money > 0) return CommodityPrice{money, false};
    return std::nullopt;
}

}  // namespace

EstateShopProgress afterGainingExp(EstateShopProgress progress, int gained, const EstateShopLevels& levels,
                                   int topLevel) {
    // The sum is taken in 64 bits so that a large gain cannot overflow an int.
    std::int64_t exp = std::int64_t{progress.exp} + gained;
    for (int level = progress.level; level < topLevel; ++level) {
        const int needed = levels.at(level).exp;
        // Reaching the need exactly also raises the level. With 80 gathered, 100 gained and needs
        // of 100 and then 200, one level is crossed and 80 remain.
        if (exp < needed) return {level, floorToInt(static_cast<double>(exp))};
        exp -= needed;
    }
    return {topLevel, 0};
}

double calcEstateBuildingLevelupGoldCost(EstateBuilding building, EstateShopProgress progress, int neededExp,
                                         double basePrice) {
    // A level that needs no experience (the table's last, say) counts as nothing gathered: the division by zero would
    // make the price infinite or not a number.
    const double gathered = neededExp > 0 ? std::floor(static_cast<double>(progress.exp) / neededExp * 100) / 100 : 0;
    double factor = 0;
    switch (building) {
        case EstateBuilding::Workshop:
        case EstateBuilding::Blacksmith: factor = 10.0 + progress.level; break;
        case EstateBuilding::Foundry: factor = progress.level * 3.0; break;
        default: return -1;
    }
    // A workshop at level 5 with 333 of 1000 gathered counts 0.33; at base price 2 that is 0.67 *
    // 15 * 2 = 20.1, so 21 gold.
    return std::ceil((1 - gathered) * factor * basePrice);
}

double calcProduceCDTimeToGold(int secondsLeft, double goldPerMinute) {
    // In doubles, in this order, with nothing taken off before the rounding up. A production already over costs
    // nothing, rather than a price below zero.
    return std::ceil(std::max(secondsLeft, 0) / 60.0 * goldPerMinute);
}

int calcEstateWingPracCDTimeToGold(int secondsLeft) {
    constexpr int UNIT_SECONDS = 720;
    // Whole seconds, so this is the rounding up of the seconds over 720; a cooldown already over costs no unit.
    return (std::max(secondsLeft, 0) + UNIT_SECONDS - 1) / UNIT_SECONDS;
}

int foundedQuality(int useLevel, int score) {
    const List<FoundingScore>& steps = g_XmlEstate->targetItemScore.at(useLevel).quality;
    if (steps.empty() || score < steps.at(1).score) return 0;

    // Finds the first step whose score is not below the given one, which needs steps sorted by
    // score. Between steps at 100 and 200, a score of 150 already takes the upper step's quality.
    const auto step = std::ranges::lower_bound(steps, score, {}, &FoundingScore::score);
    return std::min(step == steps.end() ? BEST_FOUNDED_QUALITY : step->val, qualityCap(useLevel));
}

double foundingBetterChance(int useLevel, int score) {
    const List<FoundingScore>& steps = g_XmlEstate->targetItemScore.at(useLevel).quality;
    const int quality = foundedQuality(useLevel, score);
    const FoundingScore* lower = steps.find(quality - 1);
    const FoundingScore* upper = steps.find(quality);
    // A score at or past the step has nothing left to win; below it, 150 between 100 and 200 gives
    // 0.5.
    if (!lower || !upper || score >= upper->score) return 0;
    return static_cast<double>(score - lower->score) / (upper->score - lower->score);
}

FoundingOdds foundingOdds(int useLevel, int score) {
    int bracket = 0;
    // The brackets ascend, so the last match is the highest one reached: use level 47 counts as
    // 35, for the quality cap as well.
    for (const int lowest : USE_LEVEL_BRACKETS) {
        if (lowest <= useLevel) bracket = lowest;
    }
    if (!g_XmlEstate->targetItemScore.contains(bracket)) return {};

    const int percent = floorToInt(100 * foundingBetterChance(bracket, score));
    return {foundedQuality(bracket, score), percent == 0 ? 100 : percent};
}

std::optional<CommodityPrice> commodityPrice(const DailyCommodity& good) {
    return goldOrElseMoney(good.cur_sell_gold, good.cur_sell_money);
}

CommodityPrice formerCommodityPrice(const DailyCommodity& good) {
    if (good.old_sell_gold > 0) return {good.old_sell_gold, true};
    return {good.old_sell_money, false};
}

}  // namespace ink
