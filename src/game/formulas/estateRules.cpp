/*
 * Answers estate questions from the tables: hall prices, the order and cleaning pay of booth
 * goods, wing card pictures, and the VIP levels that unlock wing privileges. The results point
 * into the estate table where they are pointers or references, so they hold only as long as its
 * entries do.
 */
#include "game/formulas/estateRules.h"

#include <algorithm>

#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_vip.h"

namespace ink {

namespace {

/// Add the hall level.
constexpr int HALL_LEVEL_PRICES = 3241;
constexpr int SERVANT_LEVELS_PER_CARD = 3;

}  // namespace

double hallGoldPrice(int hallLevel) {
    return g_goldconfig.at(HALL_LEVEL_PRICES + hallLevel);
}

std::vector<const BoothGoodsConfig*> boothGoodsInOrder() {
    std::vector<const BoothGoodsConfig*> list;
    for (const auto& [id, goods] : g_XmlEstate->boothsItem) list.push_back(&goods);
    std::ranges::stable_sort(list, {}, &BoothGoodsConfig::ownLvl);
    return list;
}

double boothCleaningPay(const BoothGoodsConfig& goods) {
    return goods.costs_money * goods.cleanRatio;
}

const std::string& wingCardPicture(int wingLevel, int servantLevel) {
    const WingLevelConfig& card = g_XmlEstate->estateWing.at(wingLevel);
    // Wing 2 with servant level 5 gives 5 - 3 = 2, the second picture. The clamp below keeps a
    // servant level outside the card's three on its first or last picture.
    const int levelWithinCard = servantLevel - SERVANT_LEVELS_PER_CARD * (wingLevel - 1);
    return card.cardArray.at(std::clamp(levelWithinCard, 1, SERVANT_LEVELS_PER_CARD));
}

int wingFreeCooldownVipLevel() {
    return lowestVipLevelWhere(VipPrivilege::WingWithoutCooldown, [](int value) { return value == 1; }).value_or(0);
}

int wingAutoPracticeVipLevel() {
    return lowestVipLevelWhere(VipPrivilege::WingAutoPractice, [](int value) { return value > 0; })
        .value_or(highestVipLevel());
}

}  // namespace ink
