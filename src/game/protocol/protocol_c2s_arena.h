#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_RECEIVE_RANKING_REWARD = C2S_ARENA_SEGMENT + 2;

struct Packet_C2S_ReceiveRankingReward {
    static constexpr MessageType MESSAGE = C2S_RECEIVE_RANKING_REWARD;
};

}  // namespace ink
