#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ACTIVITY_CHECK_STATUS = C2S_SHAKEREWARD_SEGMENT + 4;

struct Packet_c2s_Activity_Check_Status {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_CHECK_STATUS;
    std::int32_t activity_id{};

    void fields(Wire& wire) { wire(activity_id); }
};

}  // namespace ink
