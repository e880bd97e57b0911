/*
 * Requests that move a subtask along: query the tasks, ask for one to be added, accept it once the
 * server agrees, and commit it. Add, accept and commit carry the same task_index and differ only
 * in their number.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SUBTASK_QUERY = C2S_SUBTASK_SEGMENT + 0;
inline constexpr MessageType C2S_SUBTASK_ADD_TASK = C2S_SUBTASK_SEGMENT + 1;
inline constexpr MessageType C2S_SUBTASK_COMMIT_TASK = C2S_SUBTASK_SEGMENT + 2;
// Offsets 3 and 4 are skipped, so the values are not a plain count and must not be closed up.
inline constexpr MessageType C2S_SUBTASK_ACCEPT = C2S_SUBTASK_SEGMENT + 5;
inline constexpr MessageType C2S_ROLE_LEVELUP = C2S_SUBTASK_SEGMENT + 6;
inline constexpr MessageType C2S_SUBTASK_SET_MAX_INDEX = C2S_SUBTASK_SEGMENT + 7;

struct Packet_C2S_SubTask_Query {
    static constexpr MessageType MESSAGE = C2S_SUBTASK_QUERY;
};

/// Asks the server to give the role this task.
struct Packet_C2S_SubTask_Add_Task {
    static constexpr MessageType MESSAGE = C2S_SUBTASK_ADD_TASK;
    std::int32_t task_index{};

    void fields(Wire& wire) { wire(task_index); }
};

struct Packet_C2S_SubTask_Commit_Task {
    static constexpr MessageType MESSAGE = C2S_SUBTASK_COMMIT_TASK;
    std::int32_t task_index{};

    void fields(Wire& wire) { wire(task_index); }
};

/// Takes the task that the server has agreed to add.
struct Packet_C2S_SubTask_Accept {
    static constexpr MessageType MESSAGE = C2S_SUBTASK_ACCEPT;
    std::int32_t task_index{};

    void fields(Wire& wire) { wire(task_index); }
};

struct Packet_c2s_SubTask_SetMaxIndex {
    static constexpr MessageType MESSAGE = C2S_SUBTASK_SET_MAX_INDEX;
    // Narrower than the task_index of the other requests: an index above 32767 does not fit.
    std::int16_t index{};

    void fields(Wire& wire) { wire(index); }
};

}  // namespace ink
