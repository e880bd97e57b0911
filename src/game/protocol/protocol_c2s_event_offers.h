#pragma once

#include "game/protocol/protocol_base.h"

/// The purchases of the rebate event and the claims of the god-weapon suppress event. Like the other events listed by
/// status, their messages have no segment.
namespace ink {

inline constexpr MessageType C2S_REBATE_GET_GIFT = 7807;
inline constexpr MessageType C2S_GOD_WEAPON_SUPPRESS_GET_GIFT = 7867;

/// Buys units of an offer for gold.
struct Packet_c2s_Rebate_Get_Gift {
    static constexpr MessageType MESSAGE = C2S_REBATE_GET_GIFT;
    std::int32_t model_id{};
    /// Always 1.
    std::int32_t count{};

    void fields(Wire& wire) { wire(model_id, count); }
};

/// Claims every claimable gift of one god weapon.
struct Packet_c2s_GodWeaponSuppress_Get_Gift {
    static constexpr MessageType MESSAGE = C2S_GOD_WEAPON_SUPPRESS_GET_GIFT;
    std::int32_t weapon_id{};

    void fields(Wire& wire) { wire(weapon_id); }
};

}  // namespace ink
