/*
 * Lays out the server's activeness messages: the day's whole state, the outcome of one task and
 * the outcome of one reward claim. Each `fields` passes its members to the `Wire` in the order
 * they travel, so reordering those arguments changes the format. The query reply inherits its
 * whole layout from the state and adds only its message type.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_ACTIVENESS_QUERY_INFO = S2C_ACTIVENESS_SEGMENT + 0;
inline constexpr MessageType S2C_ACTIVENESS_TASK_FINISHED = S2C_ACTIVENESS_SEGMENT + 1;
inline constexpr MessageType S2C_ACTIVENESS_GET_REWARD = S2C_ACTIVENESS_SEGMENT + 2;

inline constexpr int MAX_ACTIVENESS_TASK_COUNT = 200;
inline constexpr int MAX_ACTIVENESS_REWARD_COUNT = 50;

// Zero is the refusal, so a packet whose `result` was never filled in does not pass for a success.
enum class ActivenessResult : std::int8_t { Refused = 0, Accepted = 1 };

/// The day's points, deeds and chests.
struct ActivenessInfo {
    struct TaskInfo {
        std::int32_t id{};
        std::int16_t times{};

        void fields(Wire& wire) { wire(id, times); }
    };

    struct RewardInfo {
        enum class Status : std::int8_t { Unclaimed = 0, Claimed = 1 };
        std::int32_t id{};
        Status status{};

        void fields(Wire& wire) { wire(id, status); }
    };

    std::int32_t score{};
    std::vector<TaskInfo> tasks;
    std::vector<RewardInfo> rewards;

    void fields(Wire& wire) {
        wire(score);
        // The count travels as 16 bits. Were 201 tasks sent, the last would be read and dropped,
        // so that `rewards` still starts at its own count.
        wire.list<std::int16_t>(tasks, MAX_ACTIVENESS_TASK_COUNT);
        // The state ends its reply, so the chests are read no further than they are kept.
        wire.lastList<std::int16_t>(rewards, MAX_ACTIVENESS_REWARD_COUNT);
    }
};

struct Packet_s2c_ActivenessQueryInfo : ActivenessInfo {
    static constexpr MessageType MESSAGE = S2C_ACTIVENESS_QUERY_INFO;
};

struct Packet_s2c_ActivenessTaskFinished {
    static constexpr MessageType MESSAGE = S2C_ACTIVENESS_TASK_FINISHED;
    ActivenessResult result{};
    /// `times` and `score` are the new totals.
    std::int32_t taskID{}, times{}, score{};

    // `times` takes 32 bits here but 16 in `TaskInfo`, so the two layouts are not interchangeable.
    void fields(Wire& wire) { wire(result, taskID, times, score); }
};

struct Packet_s2c_ActivenessGetReward {
    static constexpr MessageType MESSAGE = S2C_ACTIVENESS_GET_REWARD;
    ActivenessResult result{};
    std::int32_t rewardID{};

    void fields(Wire& wire) { wire(result, rewardID); }
};

}  // namespace ink
