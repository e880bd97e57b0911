#pragma once

#include <vector>

#include "game/protocol/protocol_c2s_event_offers.h"

namespace ink {

inline constexpr MessageType S2C_REBATE_GET_GIFT = C2S_REBATE_GET_GIFT + 2048;
inline constexpr MessageType S2C_GOD_WEAPON_SUPPRESS_GET_GIFT = C2S_GOD_WEAPON_SUPPRESS_GET_GIFT + 2048;

/// 1, 2, 4 and 5 are refusals with one text, 3 one with another.
enum class RebateResult : std::int8_t { Bought = 0 };

/// Every field comes whatever the result.
struct Packet_s2c_Rebate_Get_Gift {
    static constexpr MessageType MESSAGE = S2C_REBATE_GET_GIFT;
    RebateResult result{};
    std::int32_t model_id{};
    /// The offer's units sold so far.
    std::int32_t selled_num{};
    /// The player's gold after the purchase.
    std::int32_t gold{};

    void fields(Wire& wire) { wire(result, model_id, selled_num, gold); }
};

enum class SuppressClaimResult : std::int8_t { Claimed = 0 };

struct Packet_s2c_GodWeaponSuppress_Get_Gift {
    static constexpr MessageType MESSAGE = S2C_GOD_WEAPON_SUPPRESS_GET_GIFT;
    SuppressClaimResult result{};
    std::int32_t weapon_id{};
    /// The gifts granted.
    std::vector<std::int32_t> gifts;

    void fields(Wire& wire) {
        wire(result);
        if (result != SuppressClaimResult::Claimed) return;
        wire(weapon_id);
        wire.list<std::int32_t>(gifts);
    }
};

}  // namespace ink
