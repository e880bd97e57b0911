/*
 * Reads the two sections of the mall into `g_market` and refuses a good whose price is not above
 * 0.
 */
#include "game/tables/xml_market.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, MarketGood& good) {
    READ_FIELDS(cell, good, itemId, price, hot);
    cell["price"].requirePositive();
}

TABLE_ROW(MarketSection, item)
TABLE_ROW(MarketConfig, goldMarket, foobMarket)

const Table<MarketConfig> g_market{"xml_market", "g_market"};

}  // namespace ink
