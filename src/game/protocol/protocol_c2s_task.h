/*
 * Requests of the chapter tasks: read the current task, accept one, report a step, and collect
 * rewards. The message numbers run from the segment's start without gaps, so inserting one in the
 * middle would shift those after it.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_CURRENT_TASK = C2S_TASK_SEGMENT + 0;
inline constexpr MessageType C2S_ACCEPT_TASK_NTF = C2S_TASK_SEGMENT + 1;
inline constexpr MessageType C2S_TASK_STEP_NTF = C2S_TASK_SEGMENT + 2;
inline constexpr MessageType C2S_GET_TASK_REWARD = C2S_TASK_SEGMENT + 3;
inline constexpr MessageType C2S_GET_CHAPTER_REWARD = C2S_TASK_SEGMENT + 4;
inline constexpr MessageType C2S_GET_FIRST_UNREWARD_CHAPTER = C2S_TASK_SEGMENT + 5;

struct Packet_C2S_TaskCurrentInfo {
    static constexpr MessageType MESSAGE = C2S_GET_CURRENT_TASK;
};

struct Packet_C2S_TaskAccept {
    static constexpr MessageType MESSAGE = C2S_ACCEPT_TASK_NTF;
    std::int16_t chapter_id{}, task_id{};

    // The chapter goes before the task. Both are 16-bit numbers, so swapping them would still
    // compile but change the meaning.
    void fields(Wire& wire) { wire(chapter_id, task_id); }
};

struct Packet_C2S_TaskSubmitStep {
    static constexpr MessageType MESSAGE = C2S_TASK_STEP_NTF;
    std::int32_t npc_id{};
    // A signed byte, so the highest step that can be reported is 127.
    std::int8_t task_step{};

    void fields(Wire& wire) { wire(npc_id, task_step); }
};

// Names no task, unlike the chapter reward below, which must say which chapter it is for.
struct Packet_C2S_GetTaskReward {
    static constexpr MessageType MESSAGE = C2S_GET_TASK_REWARD;
};

struct Packet_C2S_ChapterTaskGetReward {
    static constexpr MessageType MESSAGE = C2S_GET_CHAPTER_REWARD;
    std::int16_t chapter_id{};

    void fields(Wire& wire) { wire(chapter_id); }
};

struct Packet_C2S_GetFirstUnrewardChapter {
    static constexpr MessageType MESSAGE = C2S_GET_FIRST_UNREWARD_CHAPTER;
};

}  // namespace ink
