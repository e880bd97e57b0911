#pragma once

#include <optional>
#include <set>

#include "game/protocol/protocol_s2c_task.h"
#include "game/state/Store.h"
#include "game/tables/QuestPosition.h"
#include "game/tables/xml_functionOpen.h"

namespace ink {

/// The player's place in the main story. Past the last task it stands at task 0 of the chapter after the last.
struct CurrentTaskState {
    int chapter_id{}, task_id{}, task_step{};
    /// As the login reply had it.
    TaskStatus task_status{};

    QuestPosition position() const { return {chapter_id, task_id, task_step}; }
};

inline auto& currentTask = roleStore<CurrentTaskState>();

/// The story instances that the role has cleared.
inline auto& completedInstance = roleStore<std::set<int>>();

inline void updateCompleteInstance(int instanceId) {
    completedInstance.insert(instanceId);
}

/// The lead role's level and place, for the gates of the tables.
RoleProgress roleProgress();

/// A function's task must lie behind the player: standing on it is not enough.
bool functionIsOpen(GameFunction function);

/// Here, standing on the step counts as having reached it.
bool checkLevelAndTaskCondition(int level, const QuestPosition& gate);

/// The city of the latest story instance that the main quest has led to.
std::optional<int> findMainTaskCityID();

}  // namespace ink
