/*
 * Calculates prices, purchase limits, offer times and list sizes for the shops. The functions keep
 * no state: callers pass in wealth, discounts and times, and goods come from the tables. Prices
 * are rounded up and affordable counts down, so a fraction never favours the buyer.
 */
#include "game/formulas/shops.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_scene.h"
#include "platform/base/Numbers.h"

namespace ink {

int marketPageCount(const MarketSection& section) {
    return (section.item.size() + MARKET_PAGE_SIZE - 1) / MARKET_PAGE_SIZE;
}

int marketAffordableCount(const MarketGood& good, double wealth) {
    return floorToInt(wealth / good.price);
}

double sellerPrice(const SellerGood& good, int count, int discount, int cityDiscount) {
    // Rounded once, on the total: 3 pieces at 15 gold, with 80 and 10 percent, make 32.4 and cost
    // 33.
    return std::ceil(static_cast<double>(count) * good.gold * discount / 100 * (100.0 - cityDiscount) / 100);
}

double merchantPrice(int gold, int cityDiscount, double surcharge) {
    return std::ceil(gold * (100.0 - cityDiscount) / 100) + surcharge;
}

int secondsUntilCommodityChange(int hour, int minute, int second) {
    constexpr int CHANGE_HOUR = 4;
    // Whole hours left besides the running one: 04:00:00 gives 86399 seconds, 03:59:59 gives 0.
    const int hours = hour >= CHANGE_HOUR ? 27 - hour : 3 - hour;
    return hours * 3600 + (59 - minute) * 60 + (60 - second) - 1;
}

bool isSellerOfferOn(std::int64_t startTime, std::int64_t endTime, std::int64_t serverTime) {
    // Both ends are exclusive, and a start of 0 makes the end irrelevant.
    return startTime == 0 || (startTime < serverTime && serverTime < endTime);
}

int merchantNpcOf(const SceneConfig& scene) {
    for (const auto& [id, npc] : scene.npc) {
        if (npc.fun == NpcFunction::Merchant) return id;
    }
    return 0;
}

std::vector<const PrestigeGood*> listedPrestigeGoods(double prestige) {
    std::vector<const PrestigeGood*> goods;
    for (const PrestigeGood& good : g_prestExchange) {
        goods.push_back(&good);
        // Stopping here relies on the table being sorted by rising need.
        if (good.need > prestige) break;
    }
    return goods;
}

int prestigeExchangeLimit(const PrestigeGood& good, double prestige, int countLeft) {
    return std::min(floorToInt(prestige / good.cost), countLeft);
}

double prestigeListHeight(std::size_t cards) {
    // Never shorter than this, even with a single line of cards.
    constexpr double LEAST_HEIGHT = 240;
    const double lines = std::ceil(static_cast<double>(cards) / PRESTIGE_CARDS_PER_LINE);
    // Ten cards take four lines: 4 * 70 + 3 * 5 + 4 = 299.
    return std::max(LEAST_HEIGHT, lines * PRESTIGE_CARD_HEIGHT + (lines - 1) * PRESTIGE_CARD_GAP + 4);
}

}  // namespace ink
