/*
 * Moves the player along the main story, whose place is held in `currentTask` and whose fight
 * count is in `haskillednum`. `init` turns the login's position into a step; after that `nextStep`
 * raises the step and, past the hand-in, lets `nextTask` load the following task. Fight tasks
 * reach their hand-in through `finishFightIfDone`, once the count is full. The lookups find the
 * task and step afresh from the stored place on each call.
 */
#include "game/state/Task.h"

#include <utility>

#include <fmt/format.h>

#include "game/formulas/StoryRecruits.h"
#include "game/formulas/instances.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_copy.h"

namespace ink {
namespace {

// Inside `Task`, the name of the store means the row.
CurrentTaskState& place() {
    return currentTask;
}

bool isFight(const TaskConfig& task) {
    return task.target.type == TaskTargetType::StoryFight || task.target.type == TaskTargetType::OpenMapHunt;
}

}  // namespace

// `TaskFlag::HandIn` has the value 2 and so gives "Effect/1320043_2"; changing the enum's values
// changes the animation names.
std::string taskFlagAnimation(TaskFlag flag) {
    return fmt::format("Effect/1320043_{}", static_cast<int>(flag));
}

void Task::init() {
    // Chapter 0 stands for no place in the story yet, so play begins at chapter 1, task 1, waiting
    // to be accepted.
    if (place().chapter_id == 0) place() = {1, 1, TASK_STEP_ACCEPT, TaskStatus::NotAccepted};
    const TaskConfig* task = currentTask();
    if (!task) return;

    haskillednum = 0;
    if (place().task_status == TaskStatus::Finished) return nextTask();
    if (place().task_status != TaskStatus::Running) return;

    if (isFight(*task)) {
        // The reply carries the count in the place of the step.
        haskillednum = std::exchange(place().task_step, TASK_STEP_RUNNING);
        // This comes after the exchange because the check refuses any step but the running one. A
        // reply of 3 for a task that needs 3 becomes count 3 at the running step, and moves on to
        // the hand-in here.
        finishFightIfDone();
    } else if (task->target.type == TaskTargetType::Talk) {
        nextStep();
    }
}

const TaskConfig* Task::currentTask() {
    return findTask(place().position());
}

const TaskStep* Task::currentStep() {
    const TaskConfig* task = currentTask();
    return task ? task->target.step.find(place().task_step) : nullptr;
}

bool Task::checkTaskCondition() {
    const TaskConfig* task = currentTask();
    return task && task->level <= g_leadHero.level;
}

void Task::showTaskConditionTip() {
    if (const TaskConfig* task = currentTask()) taskLevelLacking.emit(task->level);
}

std::optional<TaskFlag> Task::getTaskFlag() {
    const TaskStep* step = currentStep();
    if (!checkTaskCondition() || !step || step->map == TaskStep::NO_PLACE) return std::nullopt;
    if (step->id == TASK_STEP_ACCEPT) return TaskFlag::Accept;

    // `currentTask()` is not null here, since `checkTaskCondition` has already found a task.
    const bool isErrand = step->id == TASK_STEP_RUNNING && currentTask()->target.type == TaskTargetType::Talk;
    if (isErrand || step->id == TASK_STEP_HAND_IN) return TaskFlag::HandIn;
    return std::nullopt;
}

const StoryCopyConfig* Task::queryTaskInstanceID() {
    const TaskConfig* task = currentTask();
    if (!task || task->target.type != TaskTargetType::StoryFight) return nullptr;
    return nextCopyToward(task->target.trackmapid, completedInstance);
}

void Task::accept() {
    send(Packet_C2S_TaskAccept{.chapter_id = static_cast<std::int16_t>(place().chapter_id),
                               .task_id = static_cast<std::int16_t>(place().task_id)});
}

void Task::nextStep() {
    // The step is raised first and then tested, so leaving the hand-in step loads the next task.
    // The signal follows, and its listeners see the new place.
    if (++place().task_step > TASK_STEP_HAND_IN) nextTask();
    taskChanged.emit();
}

bool Task::finishFightIfDone() {
    const TaskConfig* task = currentTask();
    if (!task || !isFight(*task) || place().task_step != TASK_STEP_RUNNING) return false;
    // A count above the goal passes too: with a goal of 5, 4 stops here while 5 or 6 goes on.
    if (haskillednum < task->target.killnum) return false;
    nextStep();
    return true;
}

void Task::continueAfterReward() {
    for (const StoryRecruit& recruit : STORY_RECRUITS) {
        // The recruits are matched against the task just handed in, so this loop has to run before
        // `nextStep` moves the place on.
        if (recruit.task == place().position().taskStart()) send(Packet_C2S_HeroInviteNtf{.hero_id = recruit.heroId});
    }
    // Each check announces at most one function: one may open with the reward's level, and one with the next task.
    checkFunctionIsOpen();
    nextStep();
    checkFunctionIsOpen();
}

void Task::nextTask() {
    const QuestPosition next = taskAfter(place().position());
    // The status is carried over unchanged; only the chapter, task and step start anew.
    place() = {next.chapter, next.task, TASK_STEP_ACCEPT, place().task_status};
    haskillednum = 0;
}

}  // namespace ink
