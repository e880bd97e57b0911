#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ACTIVITY_INFOS = C2S_ACTIVITY_SEGMENT + 0;
inline constexpr MessageType C2S_ACTIVITY_GETREWARD = C2S_ACTIVITY_SEGMENT + 1;
inline constexpr MessageType C2S_ACTIVITY_CHECK = C2S_ACTIVITY_SEGMENT + 2;
inline constexpr MessageType C2S_ACTIVITY_CHECK_UPDATE = C2S_ACTIVITY_SEGMENT + 3;
inline constexpr MessageType C2S_ACTIVITY_SEGMENT_END = C2S_ACTIVITY_SEGMENT + 100;

/// The list of the events that the server configures, as JSON text.
struct Packet_c2s_ActivityInfos {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_INFOS;
};

/// Claims one step of an event: the events window sends the event's id, the older list its `_type`.
struct Packet_c2s_ActivityGetReward {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_GETREWARD;
    std::int16_t activity_type{};
    std::int32_t reward_index{};

    void fields(Wire& wire) { wire(activity_type, reward_index); }
};

/// Whether events run, and whether one of them has something to claim.
struct Packet_c2s_ActivityCheck {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_CHECK;
};

enum class ActivityUpdateType : std::int8_t {
    UPDATE_ALL = 0,
    UPDATE_LEVEL = 1,
    UPDATE_PRESTIGE = 2,
    UPDATE_NEIGONG = 3,
    UPDATE_XINFA_LVL = 4,
    UPDATE_VIP_LVL = 5,
    UPDATE_ARENA_LVL = 6,
};

/// The game never sends it; its reply changes nothing.
struct Packet_c2s_ActivityCheckUpdate {
    static constexpr MessageType MESSAGE = C2S_ACTIVITY_CHECK_UPDATE;
    ActivityUpdateType update_type{};

    void fields(Wire& wire) { wire(update_type); }
};

}  // namespace ink
