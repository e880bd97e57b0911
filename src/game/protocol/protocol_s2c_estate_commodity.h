#pragma once

#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_ESTATE_QUERY_COMMODITY_RESULT = S2C_ESTATE_SEGMENT + 69;
inline constexpr MessageType S2C_ESTATE_BUY_COMMODITY_RESULT = S2C_ESTATE_SEGMENT + 70;

inline constexpr std::size_t MAX_ESTATE_COMMODITY_COUNT = 10, MAX_COMMODITY_RECORD_COUNT = 10;

/// The day's offer: a commodity id for each position, and the positions, from 0, that the player has bought.
struct Packet_S2C_EstateQueryCommodityResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_QUERY_COMMODITY_RESULT;
    std::vector<std::int8_t> ids;
    std::vector<std::int8_t> pos_ids;

    void fields(Wire& wire) {
        wire.list<std::int8_t>(ids, MAX_ESTATE_COMMODITY_COUNT);
        wire.list<std::int8_t>(pos_ids, MAX_COMMODITY_RECORD_COUNT);
    }
};

/// The estate's codes, where 1 is success.
enum class EstateCommodityResult : std::int8_t {
    ESTATE_OK = 1,
    ESTATE_ERR_DAILY_COMMODITY_POS_ERR = 37,
    ESTATE_ERR_DAILY_COMMODITY_BUY_LIMIT = 38,
};

struct Packet_S2C_EstateBuyCommodityResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_BUY_COMMODITY_RESULT;
    EstateCommodityResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
