#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ONLINE_ACTIVITY_BASEINFO = C2S_ONLINE_ACTIVITY_SEGMENT + 0;
inline constexpr MessageType C2S_ONLINE_ACTIVITY_DETAILINFO = C2S_ONLINE_ACTIVITY_SEGMENT + 1;
inline constexpr MessageType C2S_ONLINE_ACTIVITY_GETREWARD = C2S_ONLINE_ACTIVITY_SEGMENT + 2;

struct Packet_c2s_OnlineActivityBaseInfo {
    static constexpr MessageType MESSAGE = C2S_ONLINE_ACTIVITY_BASEINFO;
};

struct Packet_c2s_OnlineActivityDetailInfo {
    static constexpr MessageType MESSAGE = C2S_ONLINE_ACTIVITY_DETAILINFO;
};

struct Packet_c2s_OnlineActivityGetReward {
    static constexpr MessageType MESSAGE = C2S_ONLINE_ACTIVITY_GETREWARD;
    std::int32_t reward_id{};

    void fields(Wire& wire) { wire(reward_id); }
};

}  // namespace ink
