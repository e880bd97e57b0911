/*
 * Declares three activeness requests: the query has no payload, while reporting a finished task
 * and claiming a reward each pass one 32-bit id to the Wire.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ACTIVENESS_QUERY_INFO = C2S_ACTIVENESS_SEGMENT + 0;
inline constexpr MessageType C2S_ACTIVENESS_TASK_FINISHED = C2S_ACTIVENESS_SEGMENT + 1;
inline constexpr MessageType C2S_ACTIVENESS_GET_REWARD = C2S_ACTIVENESS_SEGMENT + 2;

struct Packet_c2s_ActivenessQueryInfo {
    static constexpr MessageType MESSAGE = C2S_ACTIVENESS_QUERY_INFO;
};

struct Packet_c2s_ActivenessTaskFinished {
    static constexpr MessageType MESSAGE = C2S_ACTIVENESS_TASK_FINISHED;
    // Starts at 0, so the sender fills in the task before the packet goes out.
    std::int32_t taskID{};

    void fields(Wire& wire) { wire(taskID); }
};

struct Packet_c2s_ActivenessGetReward {
    static constexpr MessageType MESSAGE = C2S_ACTIVENESS_GET_REWARD;
    std::int32_t rewardID{};

    void fields(Wire& wire) { wire(rewardID); }
};

}  // namespace ink
