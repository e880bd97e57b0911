#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_ONLINE_REWARD = C2S_REWARD_SEGMENT + 0;
inline constexpr MessageType C2S_GET_OFFLINE_REWARD = C2S_REWARD_SEGMENT + 1;
inline constexpr MessageType C2S_GET_FAVICON_REWARD = C2S_REWARD_SEGMENT + 3;
inline constexpr MessageType C2S_ADDED_FAVICON = C2S_REWARD_SEGMENT + 4;
inline constexpr MessageType C2S_GET_LOGIN_REWARD = C2S_REWARD_SEGMENT + 5;
inline constexpr MessageType C2S_GET_DAILY_LOGIN_REWARD = C2S_REWARD_SEGMENT + 6;
inline constexpr MessageType C2S_GET_REWARD_SYSTEM_STATUS = C2S_REWARD_SEGMENT + 7;

struct Packet_C2S_GetOnlineReward {
    static constexpr MessageType MESSAGE = C2S_GET_ONLINE_REWARD;
};

struct Packet_C2S_GetOfflineReward {
    static constexpr MessageType MESSAGE = C2S_GET_OFFLINE_REWARD;
    /// The chosen way of taking it, from 1.
    std::int16_t id{};

    void fields(Wire& wire) { wire(id); }
};

/// The server decides which row it grants.
struct Packet_C2S_GetLoginReward {
    static constexpr MessageType MESSAGE = C2S_GET_LOGIN_REWARD;
};

struct Packet_C2S_GetDailyReward {
    static constexpr MessageType MESSAGE = C2S_GET_DAILY_LOGIN_REWARD;
};

struct Packet_C2S_GetRewardSystemStatus {
    static constexpr MessageType MESSAGE = C2S_GET_REWARD_SYSTEM_STATUS;
};

}  // namespace ink
