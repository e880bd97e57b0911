/*
 * Works out gold prices for reward boxes, stamina, inner-force practices and bag cells, as well as
 * what gold is worth in money and how the stamina cap differs between VIP levels. The functions
 * keep no state and take the counts so far from the caller. Only staminaCapChange and
 * nextBagCellPrice ask for VIP privileges.
 */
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

// Each tier of 50 points costs one base price more per point. With 30 bought and 30 hoped for, the
// tier is 1: 20 points cost one base price each and 10 cost two, so 40 base prices in all.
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
    // With nothing bought yet currentPrice is 0, but then currentPart is 0 too, and a balance of 0
    // or more has already returned before this division.
    return -std::floor(roleGold / currentPrice);
}

double calcInnerforceCost(std::int64_t curTimes, double base_price, double max_price) {
    return std::min(base_price * (std::floor(static_cast<double>(curTimes) / PRACTICES_PER_STEP) + 1), max_price);
}

double calcInnerforceCostTotal(std::int64_t curTimes, std::int64_t times, double base_price, double max_price) {
    // A reply may name any count, so the prices are added a step of five at a time, and all at once from the cap on.
    // A count below zero is taken as none made yet: below zero the formula would give practices away for nothing.
    constexpr auto STEP = static_cast<std::int64_t>(PRACTICES_PER_STEP);
    double total = 0;
    std::int64_t next = std::max<std::int64_t>(curTimes, 0);
    std::int64_t left = std::max<std::int64_t>(times, 0);
    while (left > 0) {
        // From 3 made, 4 more at base 10 go as 2 at 10, up to the step's end, then 2 at 20: 60 in
        // all.
        const double price = calcInnerforceCost(next, base_price, max_price);
        const std::int64_t atThisPrice =
            price >= max_price || base_price <= 0 ? left : std::min(left, STEP - next % STEP);
        total += price * static_cast<double>(atThisPrice);
        next += atThisPrice;
        left -= atThisPrice;
    }
    return total;
}

double calcGoldToMoney(double gold) {
    return gold * MONEY_PER_GOLD;
}

int staminaCapChange(int fromVipLevel, int toVipLevel) {
    return vipPrivilegeAt(toVipLevel, VipPrivilege::StaminaMaximum) -
           vipPrivilegeAt(fromVipLevel, VipPrivilege::StaminaMaximum);
}

double nextBagCellPrice(int bagSize, int vipLevel) {
    // Cells that came with the bag or the VIP level do not raise the price.
    const int bought = bagSize - config.bag_cell_count - vipPrivilegeAt(vipLevel, VipPrivilege::BagCells);
    return std::min(g_goldconfig.at(BAG_CELL_PRICE) * (bought + 1), g_goldconfig.at(BAG_CELL_MAX_PRICE));
}

}  // namespace ink
