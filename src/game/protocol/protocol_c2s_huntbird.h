#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_HUNTBIRDS_CHECK_STATUS = C2S_HUNTBIRDS_SEGMENT + 0;

struct Packet_c2s_HuntBirds_check_status {
    static constexpr MessageType MESSAGE = C2S_HUNTBIRDS_CHECK_STATUS;
};

}  // namespace ink
