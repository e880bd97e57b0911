/*
 * Lays out the server's messages about city tasks: the task list, the answers to the player's
 * actions on it, and a progress notice. Each packet ties its MESSAGE number to a fields method
 * that hands the members to Wire in wire order. The same method serves reading and writing, so
 * changing its argument order changes both directions at once. Only the task list carries whole
 * CityTask rows.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_CITYTASK_INFO = S2C_CITYTASK_SEGMENT + 0;
inline constexpr MessageType S2C_CITYTASK_ACCEPT = S2C_CITYTASK_SEGMENT + 1;
inline constexpr MessageType S2C_CITYTASK_ACCELERATE = S2C_CITYTASK_SEGMENT + 2;
inline constexpr MessageType S2C_CITYTASK_COMMIT = S2C_CITYTASK_SEGMENT + 3;
inline constexpr MessageType S2C_CITYTASK_CANCEL = S2C_CITYTASK_SEGMENT + 4;
inline constexpr MessageType S2C_CITYTASK_FINISHED = S2C_CITYTASK_SEGMENT + 5;
inline constexpr MessageType S2C_CITYTASK_RESET = S2C_CITYTASK_SEGMENT + 6;
inline constexpr MessageType S2C_CITYTASK_BUY_COUNT = S2C_CITYTASK_SEGMENT + 7;

inline constexpr std::size_t MAX_CITYTASK_COUNT = 6;

enum class CityTaskResult : std::int8_t {
    Failed = 0,
    Ok = 1,
    RET_CITYTASK_ACCEPT_TO_MORE = 2,
    RET_CITYTASK_NO_MORE_ACCEPT_TASK = 3,
    RET_CITYTASK_NO_GOLD = 4
};
// Success is 0 here but 1 in CityTaskResult, so the two need different tests. A value-initialised
// result reads as Bought here and as Failed there.
enum class CityTaskBuyResult : std::int8_t { Bought = 0, Refused = 1 };

// The values start at 1, so a value-initialised CityTask holds a type that no enumerator names.
enum class CityTaskType : std::int8_t { Strengthen = 1, Collect = 2, Produce = 3, Hunt = 4, Supply = 5 };
enum class CityTaskStatus : std::int8_t { Open = 0, Accepted = 1, Complete = 2, Closed = 3 };

struct CityTask {
    /// Its number within its degree, from 0. Requests name the task by it.
    std::int8_t index{};
    CityTaskType type{};
    /// The difficulty, from 0 to 7.
    std::int8_t degree{};
    CityTaskStatus status{};
    std::int8_t count{}, max_count{};
    /// For collecting and hunting: the story instance, and the kind of goods or the NPC.
    std::int32_t extra1{}, extra2{};

    void fields(Wire& wire) { wire(index, type, degree, status, count, max_count, extra1, extra2); }
};

struct Packet_S2C_CityTask_Info {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_INFO;
    /// Today's extra hand-ins bought, and tasks handed in.
    std::int32_t buy_count{};
    std::int8_t commit_count{};
    std::vector<CityTask> tasks;

    void fields(Wire& wire) {
        // The count comes first, but two other fields stand between it and the rows, so the list
        // is handled in two steps. With two tasks the order is 2, buy_count, commit_count, row,
        // row.
        const std::size_t task_count = wire.count<std::int8_t>(tasks, MAX_CITYTASK_COUNT);
        wire(buy_count, commit_count);
        wire.rows(tasks, task_count);
    }
};

struct Packet_S2C_CityTask_Accept {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_ACCEPT;
    CityTaskResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_CityTask_Accelerate {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_ACCELERATE;
    CityTaskResult result{};
    std::int32_t money{}, gang_contris{}, cost{};

    // Nothing here depends on the result, so the three numbers travel with a refusal too.
    void fields(Wire& wire) { wire(result, money, gang_contris, cost); }
};

struct Packet_S2C_CityTask_Commit {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_COMMIT;
    CityTaskResult result{};
    std::int32_t money{}, gang_contris{};

    void fields(Wire& wire) { wire(result, money, gang_contris); }
};

struct Packet_S2C_CityTask_Cancel {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_CANCEL;
    CityTaskResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A notice of progress, whether or not the task is finished.
struct Packet_S2C_CityTask_Finished {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_FINISHED;
    // The count reached, without max_count: whether the task is complete cannot be told from this
    // notice alone.
    std::int8_t index{}, cur_count{};

    void fields(Wire& wire) { wire(index, cur_count); }
};

struct Packet_S2C_CityTask_Reset {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_RESET;
    CityTaskResult result{};
    std::int32_t cost{};

    void fields(Wire& wire) { wire(result, cost); }
};

struct Packet_S2C_CityTask_BuyCount {
    static constexpr MessageType MESSAGE = S2C_CITYTASK_BUY_COUNT;
    CityTaskBuyResult result{};
    std::int32_t buy_count{};
    double current_gold{};

    void fields(Wire& wire) { wire(result, buy_count, current_gold); }
};

}  // namespace ink
