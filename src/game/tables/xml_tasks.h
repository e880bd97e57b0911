#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

inline constexpr int TASK_STEP_ACCEPT = 0;
inline constexpr int TASK_STEP_RUNNING = 1;
inline constexpr int TASK_STEP_HAND_IN = 2;
/// Fight tasks only: the opponent's talk in the instance, which nothing shows.
inline constexpr int TASK_STEP_OPPONENT = 3;

enum class TaskTargetType { Talk = 0, NoRoute = 1, StoryFight = 2, OpenMapHunt = 3 };

struct TalkLine {
    /// "TaskHead/<head>.png"; 0 stands for the player's head.
    int head{};
    /// Empty for the role's name.
    std::string name;
    /// "[name]" stands for the role's name.
    std::string text;
};

struct TaskStep {
    /// The `map` of a step that has no place, as the fight of a fight task.
    static constexpr int NO_PLACE = 1;

    int id{};
    int map{};
    int npcid{};
    List<TalkLine> dialog;
};

/// What a task asks for. The running kill count belongs to the quest store.
struct TaskTarget {
    TaskTargetType type{};
    /// A story instance or an open map.
    int trackmapid{};
    int trackfloorid{};
    /// The NPC that a hunt heads for.
    int trackmodelid{};
    /// Unread: the tracker heads for `trackmodelid`.
    int tracknpcid{};
    /// The tracker's text, with the names to highlight in square brackets.
    std::string trackstr;
    int killnum{};
    TableMap<TaskStep> step;
};

struct TaskConfig {
    int id{};
    std::string name;
    int level{};
    ResourceReward reward;
    TaskTarget target;
};

struct TaskChapter {
    int id{};
    std::string name;
    TableMap<TaskConfig> tasks;
};

/// The main story by chapter.
extern const IdTable<TaskChapter> g_tasksConfig;

/// Null before the story and after its end.
const TaskConfig* findTask(const QuestPosition& position);

}  // namespace ink
