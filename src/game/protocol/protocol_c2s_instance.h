#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_COMPLETED_INSTANCE = C2S_INSTANCE_SEGMENT + 2;
inline constexpr MessageType C2S_GET_UNRECEIVED_REWARD = C2S_INSTANCE_SEGMENT + 15;
inline constexpr MessageType C2S_TEAM_INSTANCE_INVITE_FRIEND = C2S_INSTANCE_SEGMENT + 26;

struct Packet_C2S_GetCompletedInstance {
    static constexpr MessageType MESSAGE = C2S_GET_COMPLETED_INSTANCE;
};

struct Packet_C2S_GetUnreceivedReward {
    static constexpr MessageType MESSAGE = C2S_GET_UNRECEIVED_REWARD;
};

struct Packet_C2S_TeamInstanceInviteFriend {
    static constexpr MessageType MESSAGE = C2S_TEAM_INSTANCE_INVITE_FRIEND;
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

}  // namespace ink
