#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_GET_CURRENT_TASK_RESULT = S2C_TASK_SEGMENT + 0;

enum class TaskStatus : std::int8_t { NotAccepted = -1, Running = 0, Finished = 1 };

struct Packet_S2C_TaskCurrentResult {
    static constexpr MessageType MESSAGE = S2C_GET_CURRENT_TASK_RESULT;
    /// Chapter 0: the role has no quest yet.
    std::int16_t chapter_id{}, task_id{};
    /// For a running fight task, the kill count instead.
    std::int8_t task_step{};
    TaskStatus task_status{};

    void fields(Wire& wire) { wire(chapter_id, task_id, task_step, task_status); }
};

}  // namespace ink
