#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_TREASURE_WAR_QUERY = C2S_TREASURE_WAR_SEGMENT + 1;
inline constexpr MessageType C2S_TREASURE_WAR_QUERY_REWARD = C2S_TREASURE_WAR_SEGMENT + 4;
inline constexpr MessageType C2S_TREASURE_WAR_REV_REWARD = C2S_TREASURE_WAR_SEGMENT + 5;

struct Packet_C2S_TreasureWarQuery {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_QUERY;
};

struct Packet_C2S_TreasureWarQueryReward {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_QUERY_REWARD;
};

struct Packet_C2S_TreasureWarRevReward {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_REV_REWARD;
};

}  // namespace ink
