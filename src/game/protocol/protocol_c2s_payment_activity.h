#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_QUERY_PAYMENT_ACTIVITY_STATUS = 6364;
inline constexpr MessageType C2S_QUERY_PAYMENT_ACTIVITY_INFO = 6365;

struct Packet_C2S_QueryPaymentActivityStatus {
    static constexpr MessageType MESSAGE = C2S_QUERY_PAYMENT_ACTIVITY_STATUS;
    std::int32_t typeID{};

    void fields(Wire& wire) { wire(typeID); }
};

struct Packet_C2S_QueryPaymentActivityInfo {
    static constexpr MessageType MESSAGE = C2S_QUERY_PAYMENT_ACTIVITY_INFO;
    std::int32_t typeID{};

    void fields(Wire& wire) { wire(typeID); }
};

}  // namespace ink
