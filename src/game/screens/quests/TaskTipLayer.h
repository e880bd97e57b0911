#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct TaskConfig;

/// A map screen that can walk the lead hero toward the current task.
class TaskWalker {
public:
    virtual void autoFindWay() = 0;

protected:
    ~TaskWalker() = default;
};

/// The tracker of the main task, with the shortcut to the side tasks. It follows `taskChanged` and
/// `taskBoardsChanged` by itself, and can be dragged to the other edge of the screen. It has no flash for a new task,
/// no test of its own whether a point lies on it and no tip that counts the goal: no screen asks for them.
class TaskTipLayer : public Screen {
public:
    /// Sends the lead hero on its way, through the scene's `TaskWalker`.
    static void continueTask();

    TaskTipLayer();

    void update();

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    /// False, and nothing added, when the task's giver has no words to show.
    bool addTaskItem(const TaskConfig& task);
    /// False, and nothing added, when the task has a goal line that cannot be read.
    bool addGoal(const TaskConfig& task);
    void addSubTaskItem(Point place);

    Handle<Node> column;
    Handle<Button> taskItem, goalItem, subTaskItem;
};

}  // namespace ink
