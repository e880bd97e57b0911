#pragma once

#include "game/protocol/protocol_s2c_task.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The role's place in the main story, as the login reports it. Reach it with `session.state<StoryPlace>()`.
struct StoryPlace : Packet_S2C_TaskCurrentResult {
    /// Past every gate of the tables, and so past the story's end.
    static constexpr std::int16_t VETERAN_CHAPTER = 201;

    explicit StoryPlace(Role& role) {
        chapter_id = role.isVeteran() ? VETERAN_CHAPTER : 1;
        task_id = 1;
        task_status = TaskStatus::NotAccepted;
    }
};

}  // namespace ink::sandbox
