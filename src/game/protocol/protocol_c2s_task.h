#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_CURRENT_TASK = C2S_TASK_SEGMENT + 0;
inline constexpr MessageType C2S_GET_FIRST_UNREWARD_CHAPTER = C2S_TASK_SEGMENT + 5;

struct Packet_C2S_TaskCurrentInfo {
    static constexpr MessageType MESSAGE = C2S_GET_CURRENT_TASK;
};

struct Packet_C2S_GetFirstUnrewardChapter {
    static constexpr MessageType MESSAGE = C2S_GET_FIRST_UNREWARD_CHAPTER;
};

}  // namespace ink
