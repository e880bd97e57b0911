/*
 * Lays out the server's messages about the daily task: its full state, the answers to the player's
 * actions, and a notice of progress. The full state and the answer to creating a task both nest a
 * DailyTask, while the later steps send only a result and the numbers that go with it. No fields
 * method branches on the result, so a refusal has the same layout as a success. DailyRefresh and
 * DailySubmit come in through the included request header.
 */
#pragma once

#include "game/protocol/protocol_c2s_dailytask.h"

namespace ink {

inline constexpr MessageType S2C_DAILYTASK_INFO = S2C_DAILYTASK_SEGMENT + 0;
inline constexpr MessageType S2C_DAILYTASK_CREATE = S2C_DAILYTASK_SEGMENT + 1;
inline constexpr MessageType S2C_DAILYTASK_ACCEPT = S2C_DAILYTASK_SEGMENT + 2;
inline constexpr MessageType S2C_DAILYTASK_CANCEL = S2C_DAILYTASK_SEGMENT + 3;
inline constexpr MessageType S2C_DAILYTASK_COMPLETE = S2C_DAILYTASK_SEGMENT + 4;
inline constexpr MessageType S2C_DAILYTASK_SUBMIT = S2C_DAILYTASK_SEGMENT + 5;
inline constexpr MessageType S2C_DAILYTASK_BUY_TIMES = S2C_DAILYTASK_SEGMENT + 6;
inline constexpr MessageType S2C_DAILYTASK_RESET = S2C_DAILYTASK_SEGMENT + 7;

// Two values mean success, RET_DAILY_OK and RET_DAILY_OK_USE_ITEM, so a test against 1 alone would
// take 11 for a failure. Zero is an error, which is also what a value-initialised result holds.
enum class DailyResult : std::int8_t {
    RET_DAILY_ERR = 0,
    RET_DAILY_OK = 1,
    RET_DAILY_ERR_NO_TASK = 2,
    RET_DAILY_ERR_NO_INIT = 3,
    RET_DAILY_ERR_NO_ACCEPT = 4,
    RET_DAILY_ERR_NO_COMPLETE = 5,
    RET_DAILY_ERR_OVER_MAX_DAY_COUNT = 6,
    RET_DAILY_ERR_VIP_LEVEL_LIMIT = 7,
    RET_DAILY_ERR_NO_GOLD = 8,
    RET_DAILY_ERR_NO_MONEY = 9,
    RET_DAILY_ERR_FCM = 10,
    RET_DAILY_OK_USE_ITEM = 11,
    RET_DAILY_ERR_VIP_LIMIT = 12,
};

// Four bytes wide, unlike the one-byte DailyResult; narrowing it would shift the fields that
// follow the status in the full state.
enum class DailyStatus : std::int32_t { Offered = 0, Accepted = 1, TargetReached = 2, HandedIn = 3 };

/// A task as the server rolled it. All but the score are keys of `g_dailyTaskConfig`.
struct DailyTask {
    std::int32_t role_level{}, quality_id{}, monster_id{}, head_id{}, dialog_id{}, task_score{};

    // Both packets that nest a task go through this one list, so a field added here moves what
    // follows the task in each of them.
    void fields(Wire& wire) { wire(role_level, quality_id, monster_id, head_id, dialog_id, task_score); }
};

struct Packet_s2c_DailyTask_Info {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_INFO;
    DailyResult result{};
    /// The score boxes reached today.
    std::int32_t point{};
    std::int32_t day_score{};
    /// The tasks that can still be handed in today.
    std::int32_t left{};
    std::int32_t buy_times{};
    DailyTask task{};
    DailyStatus status{};
    /// The targets defeated so far.
    std::int32_t complete{};
    DailyRefresh refresh_type{};

    // The task's six numbers lie between buy_times and status. They are present even with
    // RET_DAILY_ERR_NO_TASK, so check the result before using them.
    void fields(Wire& wire) { wire(result, point, day_score, left, buy_times, task, status, complete, refresh_type); }
};

struct Packet_s2c_DailyTask_Create {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_CREATE;
    DailyResult result{};
    DailyTask task{};
    DailyRefresh refresh_type{};

    void fields(Wire& wire) { wire(result, task, refresh_type); }
};

struct Packet_s2c_DailyTask_Accept {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_ACCEPT;
    DailyResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_DailyTask_Cancel {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_CANCEL;
    DailyResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A notice of the targets defeated so far.
struct Packet_s2c_DailyTask_Complete {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_COMPLETE;
    DailyResult result{};
    std::int32_t complete{};

    // Sends the count without a DailyStatus, so a move to TargetReached is not stated here.
    void fields(Wire& wire) { wire(result, complete); }
};

struct Packet_s2c_DailyTask_Submit {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_SUBMIT;
    DailyResult result{};
    std::int32_t point{}, score{}, left{};
    double ratio{};
    DailySubmit submitType{};

    void fields(Wire& wire) { wire(result, point, score, left, ratio, submitType); }
};

struct Packet_s2c_DailyTask_BuyTimes {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_BUY_TIMES;
    DailyResult result{};
    /// In gold; 0 when a task order was spent.
    std::int32_t cost{};

    // A cost of 0 does not mean that the purchase failed; only the result tells that.
    void fields(Wire& wire) { wire(result, cost); }
};

struct Packet_s2c_DailyTask_Reset {
    static constexpr MessageType MESSAGE = S2C_DAILYTASK_RESET;
    DailyResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
