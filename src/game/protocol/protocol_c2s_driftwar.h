#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_DRIFT_WAR_USE_TICKET = C2S_DRIFT_SEGMENT + 12;

struct Packet_C2S_DriftWarUseTicket {
    static constexpr MessageType MESSAGE = C2S_DRIFT_WAR_USE_TICKET;
    std::int64_t item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

}  // namespace ink
