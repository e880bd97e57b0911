#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_PICK_FIRST_RECHARGE_REWARD = C2S_RECHARGE_SEGMENT + 0;

/// Takes the gift of the first-recharge stage that is open.
struct Packet_C2S_GetPickFirstRechargeReward {
    static constexpr MessageType MESSAGE = C2S_PICK_FIRST_RECHARGE_REWARD;
};

}  // namespace ink
