/*
 * Exchanges order tokens: the request names the token model given, and the reply brings the result
 * with a count for each token level. Both numbers use offset 6500, each from its own direction's
 * base.
 */
#pragma once

#include <array>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUPERHEROGROUP_EXCHANGE_TOKEN = C_2_S_BASE + 6500;
inline constexpr MessageType S2C_SUPERHEROGROUP_EXCHANGE_TOKEN = S_2_C_BASE + 6500;

// Also fixes the length of the reply's body, so it must match what the server sends.
inline constexpr int ORDER_TOKEN_LEVELS = 4;
/// From level 1 up.
using TokenCounts = std::array<std::int32_t, ORDER_TOKEN_LEVELS>;

struct Packet_c2s_SuperHeroGroup_ExchangeToken {
    static constexpr MessageType MESSAGE = C2S_SUPERHEROGROUP_EXCHANGE_TOKEN;
    /// The item model of the tokens that are given.
    std::int32_t token_type{};

    void fields(Wire& wire) { wire(token_type); }
};

enum class TokenExchangeResult : std::int8_t { Failed = 0, Exchanged = 1 };

struct Packet_s2c_SuperHeroGroup_Token_Result {
    static constexpr MessageType MESSAGE = S2C_SUPERHEROGROUP_EXCHANGE_TOKEN;
    TokenExchangeResult result{};
    TokenCounts counts{};

    void fields(Wire& wire) {
        wire(result);
        // No length goes ahead of the counts, and they follow a failed result too. Level 1 is
        // counts[0], level 4 is counts[3].
        for (std::int32_t& count : counts) wire(count);
    }
};

}  // namespace ink
