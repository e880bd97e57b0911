#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate_commodity.h"

namespace ink {

inline constexpr MessageType S2C_ESTATE_QUERY_COMMODITY_RESULT = S2C_ESTATE_SEGMENT + 69;
inline constexpr MessageType S2C_ESTATE_BUY_COMMODITY_RESULT = S2C_ESTATE_SEGMENT + 70;

/// The most goods that a day's list holds, and the most of them bought.
inline constexpr std::size_t MAX_ESTATE_COMMODITY_COUNT = 10;
inline constexpr std::size_t MAX_COMMODITY_RECORD_COUNT = 10;

/// The goods on offer today, and those bought.
struct Packet_S2C_EstateQueryCommodityResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_QUERY_COMMODITY_RESULT;
    /// Rows of the goods' table, in the order of the list.
    std::vector<std::int8_t> ids;
    /// The places in `ids` of the goods bought, counted from 0.
    std::vector<std::int8_t> pos_ids;

    void fields(Wire& wire) {
        wire.list<std::int8_t>(ids, MAX_ESTATE_COMMODITY_COUNT);
        wire.lastList<std::int8_t>(pos_ids, MAX_COMMODITY_RECORD_COUNT);
    }
};

struct Packet_S2C_EstateBuyCommodityResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BUY_COMMODITY_RESULT;
    /// Bought, or `ESTATE_ERR_DAILY_COMMODITY_POS_ERR` or `ESTATE_ERR_DAILY_COMMODITY_BUY_LIMIT`.
    EstateResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
