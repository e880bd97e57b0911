#include "game/screens/quests/TaskTipLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/MapIds.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/questText.h"
#include "game/state/AutoFindWay.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Task.h"
#include "game/state/TaskBoards.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/InkTipLayer.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr double WIDTH = 76;
constexpr Point TASK_PLACE{WIDTH / 2, 200};
/// Under the goal rather than beside the head: the column keeps one width at either edge of the screen.
constexpr Point SUB_TASK_PLACE{WIDTH / 2, 112};
constexpr double GOAL_TOP = 166;
constexpr double DRAG_TO_CHANGE_EDGE = 80;
/// On the right edge the column stands lower, so that the head clears the mall button over it: that button's foot
/// lies only 6 units above the head's centre.
constexpr double RIGHT_EDGE_DROP = 28;
constexpr Color GOAL_WORDING{255, 255, 153};
constexpr Color GOAL_NAME{0, 0, 255};

auto& isOnRightEdge = runStore<bool>();

void tipNeededLevel(int level) {
    // The runs join by the edition's rule: the number follows the Chinese caption directly, and the Vietnamese one
    // after a blank.
    InkTipLayer::sharedTip().showColorLabel(
        {{commonText("common.label.needLevel"), Color::YELLOW}, {std::to_string(level), Color::RED}});
}

[[maybe_unused]] const bool listening = (taskLevelLacking.connect(Owner::forever(), tipNeededLevel), true);

Point edgePlace() {
    return isOnRightEdge ? Point{SCREEN.width - WIDTH, -RIGHT_EDGE_DROP} : Point{0, 0};
}

/// While the task runs, the tracker keeps showing who gave it.
const TalkLine* findSpeaker(const TaskConfig& task) {
    const int shown = currentTask.task_step == TASK_STEP_RUNNING ? TASK_STEP_ACCEPT : currentTask.task_step;
    const TaskStep* step = task.target.step.find(shown);
    return step ? step->dialog.find(1) : nullptr;
}

std::unique_ptr<Node> portrait(const TalkLine& speaker, double size) {
    // A line that stands for the player takes the head of the role playing now, each time it shows, rather than the
    // one written into the table the first time: after a new login as another role the old head would stay.
    const std::string head = speaker.head != 0 ? std::to_string(speaker.head) : roleHeadPicture(g_leadHero.hero_id);
    auto frame = std::make_unique<DynamicSprite>("UI/tracker_frame.png");
    frame->sized(size + 6, size + 6);
    frame->add<DynamicSprite>(fmt::format("TaskHead/{}.png", head)).sized(size, size).at(frame->size().center());
    return frame;
}

}  // namespace

void TaskTipLayer::continueTask() {
    if (!Task::checkTaskCondition()) {
        initAutoFindWay();
        return Task::showTaskConditionTip();
    }

    const MapKind map = mapKindOf(g_leadHero.map_id);
    if (map != MapKind::City && map != MapKind::OpenMap) return;
    g_autoFindWayInfo.isAutoFindTask = true;
    if (auto* walker = findOpen<TaskWalker>()) walker->autoFindWay();
}

TaskTipLayer::TaskTipLayer() {
    setTag(TASKTIP_LAYER_TAG);
    // Before the map under it, and after every window: one that opens over it takes the touches it covers.
    setTouchPriority(TOUCH_MAP - 1);
    // Its buttons share their touches, so that a drag can start on them.
    column = add<PassMenu>().at(edgePlace());
    taskChanged.connect(*this, [this] { update(); });
    taskBoardsChanged.connect(*this, [this] { update(); });
    update();
}

void TaskTipLayer::update() {
    column->removeAllChildren();
    const TaskConfig* task = Task::currentTask();
    // A task that the tracker cannot show whole shows no more than it can, and no shortcut under it.
    if (task && (!addTaskItem(*task) || !addGoal(*task))) return;
    if (isSubTaskItemShow()) addSubTaskItem(task ? SUB_TASK_PLACE : TASK_PLACE);
}

bool TaskTipLayer::addTaskItem(const TaskConfig& task) {
    const TalkLine* speaker = findSpeaker(task);
    if (!speaker) return false;

    auto button = createContentSizeMenuItem(portrait(*speaker, 44), portrait(*speaker, 46.2), {62, 62}, continueTask);
    taskItem = column->addChild(std::move(button));
    taskItem->at(TASK_PLACE);

    const std::string& name = speaker->name.empty() ? g_leadHero.rolename : speaker->name;
    auto& plate = taskItem->middle().add<CaptionedSprite>("UI/tracker_name.png", Size{70, 14}, name, 9, Color::YELLOW);
    plate.at(0, -26).caption().fitted(62);
    if (const auto flag = Task::getTaskFlag()) {
        taskItem->middle().add<DynamicActionSprite>(taskFlagAnimation(*flag)).at(23, 14).scaled(0.8);
    }
    return true;
}

bool TaskTipLayer::addGoal(const TaskConfig& task) {
    std::vector<TextRun> runs;
    if (!task.target.trackstr.empty()) {
        const auto goal = goalOfTrackText(task.target.trackstr);
        if (!goal) return false;
        // The goal stands on its plate as a sentence of its own, though the task's text words it within one.
        runs = {{capitalized(goal->wording), GOAL_WORDING}, {goal->name, GOAL_NAME}};
    }
    if (task.target.killnum > 0) {
        runs.push_back(
            {fmt::format("{}{}/{}", runs.empty() ? "" : "\n", haskillednum, task.target.killnum), Color::WHITE});
    }
    if (runs.empty()) return true;

    // The line of what to do belongs to the tracker as much as the head does: a tap on it goes on with the task,
    // where it would otherwise reach the map under it and walk the hero to the screen's edge.
    goalItem = column->add<Button>(Size{WIDTH - 6, 0}, continueTask);
    auto& goal = goalItem->add<Label>(runs, 8).z(1);
    goal.wrapped(WIDTH - 12, isOnRightEdge ? Align::Right : Align::Left);
    const Size plate{WIDTH - 6, goal.height() + 5};
    goalItem->setSize(plate);
    goalItem->setAnchor(Anchor::Center);
    goalItem->setPosition({WIDTH / 2, GOAL_TOP - plate.height / 2});
    goal.at(plate.center());
    goalItem->add<DynamicScale9Sprite>("UI/tracker_goal.png", plate).at(plate.center());
    return true;
}

void TaskTipLayer::addSubTaskItem(Point place) {
    const bool claimable = isAnyBoardTaskClaimable();
    const ButtonArt art{claimable ? "UI/ui_4_158.png" : "UI/ui_4_157.png"};
    subTaskItem = column->add<PictureButton>(art, Size{30, 30}, [] { goTo(Destination::SideTasks); }).at(place);
    if (claimable) subTaskItem->middle().add<DynamicActionSprite>("Effect/tsxg", 0.06);
}

Claim TaskTipLayer::onTouchBegan(const Touch&) {
    const bool pressed = (taskItem && taskItem->isPressed()) || (goalItem && goalItem->isPressed()) ||
                         (subTaskItem && subTaskItem->isPressed());
    return pressed ? Claim::Swallow : Claim::Pass;
}

void TaskTipLayer::onTouchMoved(const Touch& touch) {
    const double rightward = touch.location.x - touch.start.x;
    if ((isOnRightEdge ? -rightward : rightward) <= DRAG_TO_CHANGE_EDGE) return;
    isOnRightEdge = !isOnRightEdge;
    column->setPosition(edgePlace());
    update();
}

const UnlistedScreen<TaskTipLayer> unlisted{"a bar of the main scenes, which the layout check looks at in the city"};

}  // namespace ink
