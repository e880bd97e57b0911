#include "game/formulas/config.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_vip.h"

namespace ink {

namespace {

constexpr int DEAREST_BOX = 4;
constexpr double STAMINA_PER_TIER = 50;
constexpr double PRACTICES_PER_STEP = 5;
constexpr double MONEY_PER_GOLD = 20000;

}  // namespace

double calcForceOpenCost(int open_idx, double price) {
    const bool isEarlyBox = open_idx >= 1 && open_idx < DEAREST_BOX;
    return (isEarlyBox ? open_idx : DEAREST_BOX) * price;
}

double calcBuyStaminaPrice(int hopedStamina, int todayBoughtStamina, double roleGold, double base_price) {
    const double tier = std::ceil(todayBoughtStamina / STAMINA_PER_TIER);
    const double currentPrice = tier * base_price;
    const double nextPrice = (tier + 1) * base_price;
    const double inNextTier = std::max(0.0, hopedStamina + (todayBoughtStamina - STAMINA_PER_TIER * tier));
    const double inCurrentTier = hopedStamina - inNextTier;

    const double currentPart = inCurrentTier * currentPrice;
    const double need = currentPart + inNextTier * nextPrice;
    if (need <= roleGold) return need;
    if (currentPart <= roleGold) return -(inCurrentTier + std::floor((roleGold - currentPart) / nextPrice));
    return -std::floor(roleGold / currentPrice);
}

double calcInnerforceCost(int curTimes, double base_price, double max_price) {
    return std::min(base_price * (std::floor(curTimes / PRACTICES_PER_STEP) + 1), max_price);
}

double calcInnerforceCostTotal(int curTimes, int times, double base_price, double max_price) {
    double total = 0;
    for (int i = 0; i < times; ++i) total += calcInnerforceCost(curTimes + i, base_price, max_price);
    return total;
}

double calcGoldToMoney(double gold) {
    return gold * MONEY_PER_GOLD;
}

double nextBagCellPrice(int bagSize, int vipLevel) {
    const int bought = bagSize - config.bag_cell_count - vipPrivilegeAt(vipLevel, VipPrivilege::BagCells);
    return std::min(g_goldconfig.at(BAG_CELL_PRICE) * (bought + 1), g_goldconfig.at(BAG_CELL_MAX_PRICE));
}

}  // namespace ink
