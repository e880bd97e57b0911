#pragma once

#include "game/protocol/ItemResults.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_DRIFT_WAR_USE_TICKET = S2C_DRIFT_SEGMENT + 25;

struct Packet_S2C_DriftWarUseTicket {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_USE_TICKET;
    ItemResult result{};
    std::int32_t use_count{}, add_times{};

    void fields(Wire& wire) { wire(result, use_count, add_times); }
};

}  // namespace ink
