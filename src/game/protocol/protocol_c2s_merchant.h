#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_IS_MERCHANT_EXIST = C2S_MERCHANT_SEGMENT + 2;
inline constexpr MessageType C2S_GET_SELLER_INFO = C2S_MERCHANT_SEGMENT + 20;

struct Packet_C2S_IsMerchantExist {
    static constexpr MessageType MESSAGE = C2S_IS_MERCHANT_EXIST;
};

struct Packet_C2S_GetSellerInfo {
    static constexpr MessageType MESSAGE = C2S_GET_SELLER_INFO;
    std::int32_t npc_id{};

    void fields(Wire& wire) { wire(npc_id); }
};

}  // namespace ink
