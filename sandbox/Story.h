#pragma once

#include "game/protocol/protocol_s2c_task.h"
#include "game/tables/QuestPosition.h"
#include "sandbox/Role.h"
#include "sandbox/Session.h"

namespace ink::sandbox {

/// The role's place in the main story, as the login reports it. Reach it with `session.state<StoryPlace>()`.
struct StoryPlace : Packet_S2C_TaskCurrentResult {
    /// Past every gate of the tables, and so past the story's end.
    static constexpr std::int16_t VETERAN_CHAPTER = 201;

    explicit StoryPlace(Role& role) { moveTo({role.isVeteran() ? VETERAN_CHAPTER : 1, 1}); }

    QuestPosition position() const { return {chapter_id, task_id}; }

    /// The task there waits to be accepted.
    void moveTo(const QuestPosition& task) {
        chapter_id = static_cast<std::int16_t>(task.chapter);
        task_id = static_cast<std::int16_t>(task.task);
        task_step = 0;
        task_status = TaskStatus::NotAccepted;
    }
};

// A feature reports each of these, and the client gets the new count if the running task asked for it.
/// The last opponent of a story instance is beaten.
void countStoryWin(Session& session, int copyId);
void countOpenMapKill(Session& session, int mapId, int npcId);

}  // namespace ink::sandbox
