#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_REV_PASS_GATE_REWARD_NTF = C2S_INSTANCE_SEGMENT + 12;
inline constexpr MessageType C2S_FORCE_APPLY_REWARD = C2S_INSTANCE_SEGMENT + 13;
inline constexpr MessageType C2S_LEAVE_REWARD_GUI_NTF = C2S_INSTANCE_SEGMENT + 14;

/// Picks the free box. It has no reply.
struct Packet_C2S_RevPassGateRewardNtf {
    static constexpr MessageType MESSAGE = C2S_REV_PASS_GATE_REWARD_NTF;
    std::int64_t id{};
    /// From 0.
    std::int8_t box_id{};

    void fields(Wire& wire) { wire(id, box_id); }
};

/// Buys a further box.
struct Packet_C2S_ForceApplyReward {
    static constexpr MessageType MESSAGE = C2S_FORCE_APPLY_REWARD;
    std::int64_t id{};
    std::int8_t box_id{};

    void fields(Wire& wire) { wire(id, box_id); }
};

struct Packet_C2S_LeaveRewardGUINtf {
    static constexpr MessageType MESSAGE = C2S_LEAVE_REWARD_GUI_NTF;
};

}  // namespace ink
