/*
 * Carries the answer to a token exchange: the result first, then four 32-bit counts, one for each
 * token level.
 */
#pragma once

#include <array>

#include "game/protocol/protocol_c2s_order_tokens.h"

namespace ink {

inline constexpr MessageType S2C_SUPERHEROGROUP_EXCHANGE_TOKEN = S_2_C_BASE + 6500;

inline constexpr int ORDER_TOKEN_LEVELS = 4;
/// From level 1 up.
using TokenCounts = std::array<std::int32_t, ORDER_TOKEN_LEVELS>;

enum class TokenExchangeResult : std::int8_t { Failed = 0, Exchanged = 1 };

struct Packet_s2c_SuperHeroGroup_Token_Result {
    static constexpr MessageType MESSAGE = S2C_SUPERHEROGROUP_EXCHANGE_TOKEN;
    TokenExchangeResult result{};
    TokenCounts counts{};

    void fields(Wire& wire) {
        wire(result);
        // The counts follow whatever the result is, and no length precedes them, so both ends must
        // agree on ORDER_TOKEN_LEVELS.
        for (std::int32_t& count : counts) wire(count);
    }
};

}  // namespace ink
