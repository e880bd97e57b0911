#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

/// A side task's index is its type times this, plus its number within the type.
inline constexpr int SUBTASK_TYPE_FACTOR = 1000;

struct SubtaskConfig {
    /// The names of the types, by type. All other maps are by index.
    TableMap<std::string> xmlTasksDesc;
    /// A description with a part in square brackets is shown with its progress.
    TableMap<std::string> xmlTaskDec;
    TableMap<int> xmlTaskTotal;
    TableMap<ResourceReward> xmlReward;
    /// The task of the story at which it opens; nothing when the story does not open it.
    TableMap<std::optional<QuestPosition>> xmlTrigger;
};

extern const Table<SubtaskConfig> g_subtaskConfig;

}  // namespace ink
