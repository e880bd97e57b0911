#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SHAKEREWARD_QUERY_INFOS = C2S_SHAKEREWARD_SEGMENT + 0;
inline constexpr MessageType C2S_SHAKEREWARD_QUERY_ICON_REWARD = C2S_SHAKEREWARD_SEGMENT + 1;
inline constexpr MessageType C2S_SHAKEREWARD_SHAKE = C2S_SHAKEREWARD_SEGMENT + 2;
inline constexpr MessageType C2S_SHAKEREWARD_GETREWARD = C2S_SHAKEREWARD_SEGMENT + 3;
inline constexpr MessageType C2S_ACTIVITY_CHECK_STATUS = C2S_SHAKEREWARD_SEGMENT + 4;

/// A single shake takes a card if the player holds one; a batch's always costs gold.
enum class ShakeType : std::int8_t { Single = 0, Batch = 1 };

struct Packet_c2s_ShakeReward_QueryInfo {
    static constexpr MessageType MESSAGE = C2S_SHAKEREWARD_QUERY_INFOS;
};

struct Packet_c2s_ShakeReward_QueryIconReward {
    static constexpr MessageType MESSAGE = C2S_SHAKEREWARD_QUERY_ICON_REWARD;
};

struct Packet_c2s_ShakeReward_Start {
    static constexpr MessageType MESSAGE = C2S_SHAKEREWARD_SHAKE;
    ShakeType shake_type{};

    void fields(Wire& wire) { wire(shake_type); }
};

struct Packet_c2s_ShakeReward_GetReward {
    static constexpr MessageType MESSAGE = C2S_SHAKEREWARD_GETREWARD;
    std::int32_t reward_id{};

    void fields(Wire& wire) { wire(reward_id); }
};

struct Packet_c2s_Activity_Check_Status {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_CHECK_STATUS;
    std::int32_t activity_id{};

    void fields(Wire& wire) { wire(activity_id); }
};

}  // namespace ink
