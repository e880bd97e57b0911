#pragma once

#include <optional>

#include "game/protocol/protocol_c2s_task.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/Progress.h"
#include "game/tables/xml_tasks.h"
#include "platform/base/Signal.h"

namespace ink {

struct StoryCopyConfig;

/// The wins or kills that the server has counted for the current task.
inline auto& haskillednum = roleStore<int>();
/// A task's reward asked for, and the popup that asked.
struct TaskRewardClaim {
    QuestPosition task;
    Asker asker;
};
/// The task whose reward has been asked for and not yet paid. A reward that nobody asked for moves nothing on. One at a
/// time, with no queue: a claim for a task that is not running gets no answer, and the next reward would be booked by
/// that claim.
inline auto& pendingTaskReward = roleStore<PendingRequest<TaskRewardClaim>>();
/// The login's question for the current task. Only its answer is the player's place: one that nobody asked for, in the
/// middle of play, would move the story under him and open the first scene over the one he plays in. An answer that
/// comes once the login gave up waiting still starts the play, as the login's own answer does.
inline auto& pendingTaskPosition = roleStore<PendingRequest<Packet_C2S_TaskCurrentInfo>>();
/// The login's place in the story has been stored and turned into the step at which play goes on: play starts.
inline Signal<> taskPositionLoaded;
/// The step, the kill count or the role's level has changed: markers, NPCs and gates may have to follow.
inline Signal<> taskChanged;
/// The reward of a task that was handed in has been booked; the city starts the next one.
inline Signal<> taskRewarded;
/// The player is to be told the level that the current task needs.
inline Signal<int> taskLevelLacking;

/// The marker over the NPC of the current step. Its value names the animation.
enum class TaskFlag { Accept = 1, HandIn = 2 };

std::string taskFlagAnimation(TaskFlag flag);

/// The main story's step machine. The client moves along the chain by itself and tells the server afterwards.
class Task {
public:
    /// Turns the position of the login reply into the step at which play goes on.
    static void init();

    /// Null before the story and after its end.
    static const TaskConfig* currentTask();
    static const TaskStep* currentStep();
    /// There is a task, and the role's level suffices for it.
    static bool checkTaskCondition();
    static void showTaskConditionTip();
    static std::optional<TaskFlag> getTaskFlag();
    /// The story instance to play next for the current fight task; its `mapid` is the city that leads to it.
    /// Null for any other task.
    static const StoryCopyConfig* queryTaskInstanceID();

    static void accept();
    /// After the hand-in comes the next task.
    static void nextStep();
    /// Moves a running fight task whose count is full on to its hand-in, and tells whether it did.
    static bool finishFightIfDone();
    /// After the reward of the task handed in: the heroes that the story brings are invited, the functions that the
    /// reward and the next task open are announced, and the next task waits to be accepted.
    static void continueAfterReward();

    /// Notes the functions that are open at login, which are never announced.
    static void initFuncIsOpened();
    /// Announces the first function that has opened since, and opens the task boards that are due.
    static void checkFunctionIsOpen();

private:
    static void nextTask();
};

}  // namespace ink
