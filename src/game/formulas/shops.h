#pragma once

#include <cstddef>

#include "game/tables/xml_market.h"
#include "game/tables/xml_prestExchange.h"
#include "game/tables/xml_seller.h"

namespace ink {

struct SceneConfig;

inline constexpr int MARKET_PAGE_SIZE = 9;

int marketPageCount(const MarketSection& section);

/// The most pieces that the wealth pays for.
int marketAffordableCount(const MarketGood& good, double wealth);

/// `discount` is the percent of the price that the seller asks, `cityDiscount` the percent that a city takes off.
double sellerPrice(const SellerGood& good, int count, int discount, int cityDiscount);

/// The travelling merchant's price: `gold` less the city's `cityDiscount` percent, rounded up, and the `surcharge` of
/// a purchase in the cooldown.
double merchantPrice(int gold, int cityDiscount, double surcharge);

/// The seconds from a local time of day until the discount goods change at the next 04:00, less one.
int secondsUntilCommodityChange(int hour, int minute, int second);

/// An offer without a start time always stands.
bool isSellerOfferOn(std::int64_t startTime, std::int64_t endTime, std::int64_t serverTime);

/// The id of a city's travelling merchant; 0 when it has none.
int merchantNpcOf(const SceneConfig& scene);

/// The goods up to and including the first that needs more prestige, which is shown locked.
std::vector<const PrestigeGood*> listedPrestigeGoods(double prestige);

int prestigeExchangeLimit(const PrestigeGood& good, double prestige, int countLeft);

inline constexpr int PRESTIGE_CARDS_PER_LINE = 3;
inline constexpr double PRESTIGE_CARD_HEIGHT = 70, PRESTIGE_CARD_GAP = 5;

/// The height of the prestige shop's list of `cards`, the locked one included, so that it never falls below the list.
double prestigeListHeight(std::size_t cards);

}  // namespace ink
