#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SUBTASK_INFOS = S2C_SUBTASK_SEGMENT + 0;
inline constexpr MessageType S2C_SUBTASK_ADD_RESULT = S2C_SUBTASK_SEGMENT + 1;
inline constexpr MessageType S2C_SUBTASK_SUBMIT_RESULT = S2C_SUBTASK_SEGMENT + 2;
inline constexpr MessageType S2C_SUBTASK_COMPLETE_TASK = S2C_SUBTASK_SEGMENT + 3;
inline constexpr MessageType S2C_SUBTASK_REWARD = S2C_SUBTASK_SEGMENT + 4;
inline constexpr MessageType S2C_SUBTASK_ACCEPT = S2C_SUBTASK_SEGMENT + 5;

enum class SubTaskResult : std::int8_t {
    Ok = 1,
    RET_SUBTASK_ERR_NO_TASK = 2,
    RET_SUBTASK_ERR_SUMMIT = 3,
    RET_SUBTASK_ERR_DEL = 4
};

enum class SubTaskStatus : std::int32_t { NotTaken = 0, Running = 1, Done = 2, HandedIn = 3 };

struct SubTaskEntry {
    std::int32_t task_index{}, cur_count{};
    SubTaskStatus status{};

    /// Taken, and not handed in yet.
    bool isHeld() const { return status == SubTaskStatus::Running || status == SubTaskStatus::Done; }
    bool isDone() const { return status == SubTaskStatus::Done; }
    void fields(Wire& wire) { wire(task_index, cur_count, status); }
};

/// What the chunks of the list hold once they are joined.
struct SubTaskList {
    static constexpr MessageType MESSAGE = S2C_SUBTASK_INFOS;
    std::vector<SubTaskEntry> SubTaskInfo;

    void fields(Wire& wire) { wire.restList(SubTaskInfo); }
};

/// One chunk of the list. No other reply has a field before its chunk header, so this one's handler does the joining.
struct Packet_S2C_SubTask_Infos {
    static constexpr MessageType MESSAGE = S2C_SUBTASK_INFOS;
    std::int16_t max_index{};
    /// The header and the data.
    std::vector<char> chunk;

    void fields(Wire& wire) {
        wire(max_index);
        wire.restList(chunk);
    }
};

struct Packet_S2C_SubTask_Add_Result {
    static constexpr MessageType MESSAGE = S2C_SUBTASK_ADD_RESULT;
    SubTaskResult result{};
    std::int32_t task_index{};

    void fields(Wire& wire) { wire(result, task_index); }
};

struct Packet_S2C_SubTask_Submit_Result {
    static constexpr MessageType MESSAGE = S2C_SUBTASK_SUBMIT_RESULT;
    SubTaskResult result{};
    std::int32_t task_index{};
    /// The task that follows in the same chain; 0 for none.
    std::int32_t next_index{};
    std::int32_t money{}, gold{}, exp{}, antecedent{}, prestige{};

    void fields(Wire& wire) { wire(result, task_index, next_index, money, gold, exp, antecedent, prestige); }
};

/// A notice of progress, whether or not the task is complete.
struct Packet_S2C_SubTask_Complete {
    static constexpr MessageType MESSAGE = S2C_SUBTASK_COMPLETE_TASK;
    std::int32_t task_index{}, cur_count{}, total_count{};

    void fields(Wire& wire) { wire(task_index, cur_count, total_count); }
};

struct Packet_S2C_SubTask_Accept_Result {
    static constexpr MessageType MESSAGE = S2C_SUBTASK_ACCEPT;
    SubTaskResult result{};
    std::int32_t task_index{};

    void fields(Wire& wire) { wire(result, task_index); }
};

}  // namespace ink
