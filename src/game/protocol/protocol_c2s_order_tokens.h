#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUPERHEROGROUP_EXCHANGE_TOKEN = C_2_S_BASE + 6500;

struct Packet_c2s_SuperHeroGroup_ExchangeToken {
    static constexpr MessageType MESSAGE = C2S_SUPERHEROGROUP_EXCHANGE_TOKEN;
    /// The item model of the tokens that are given.
    std::int32_t token_type{};

    void fields(Wire& wire) { wire(token_type); }
};

}  // namespace ink
