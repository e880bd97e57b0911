#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

// The money tree's messages came late and have no segment of their own.
inline constexpr MessageType C2S_DAILY_RECHARGE_QUERY_INFOS = C_2_S_BASE + 7600;
inline constexpr MessageType C2S_DAILY_RECHARGE_GET_REWARD = C_2_S_BASE + 7601;
inline constexpr MessageType C2S_DAILY_RECHARGE_WATER = C_2_S_BASE + 7602;
inline constexpr MessageType C2S_DAILY_RECHARGE_GET_TREE_REWARD = C_2_S_BASE + 7603;

struct Packet_C2S_DailyRechargeQueryInfos {
    static constexpr MessageType MESSAGE = C2S_DAILY_RECHARGE_QUERY_INFOS;
};

/// Takes today's reward for recharging.
struct Packet_C2S_DailyRechargeGetReward {
    static constexpr MessageType MESSAGE = C2S_DAILY_RECHARGE_GET_REWARD;
};

struct Packet_C2S_DailyRechargeWater {
    static constexpr MessageType MESSAGE = C2S_DAILY_RECHARGE_WATER;
};

/// Harvests the ripe tree.
struct Packet_C2S_DailyRechargeGetTreeReward {
    static constexpr MessageType MESSAGE = C2S_DAILY_RECHARGE_GET_TREE_REWARD;
};

}  // namespace ink
