/*
 * Lists the activeness tasks under a fixed head, beside a column of group filters. Choosing a
 * filter calls update, which throws the old rows away and builds those of the chosen group. Each
 * row shows the progress and points of its task, and its button passes the task on to goto_task,
 * which shows tips and leads the player to the right place.
 */
#include "game/screens/activity/ActivenessTasks.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/taskBoards.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/activity/ActivityStyle.h"
#include "game/state/DeedJumps.h"
#include "game/tables/xml_activeness.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Rect BOARD{92, 10, 370, 193};
constexpr Size ROW{356, 30.4};
// Five rows of 30.4 with four gaps of 2 take 160 of the board's height of 193, which leaves room
// for the head above them.
constexpr int ROWS_SHOWN = 5;
constexpr Size FILTER{72, 40};
constexpr Color COMPLETE{6, 255, 0};

// The columns' middles, on a row.
constexpr double NAME_X = 70;
constexpr double TIMES_X = 175;
constexpr double POINTS_X = 245;
constexpr double JUMP_X = 320;

void exclaim(const std::string& key) {
    showTipText(joinWords({commonText(key), "!"}));
}

// The tips come first and show even if there is nowhere to go or entry is refused. In both of
// those cases the function ends before the window is closed, so the player stays on the list.
void goto_task(Deed deed) {
    constexpr double LATER_TIP_SECONDS = 0.9;
    const DeedJump jump = jumpFor(deed);
    for (const std::string& key : jump.tips) exclaim(key);
    if (!jump.destination || refusesEntry(*jump.destination)) return;

    if (jump.closesWindow) closeScreen<ActivenessLayer>();
    goTo(*jump.destination);
    // The key is copied into the callback, because `jump` is gone by the time the delay is over.
    if (jump.laterTip) runFunctionAfeterDelay([key = *jump.laterTip] { exclaim(key); }, LATER_TIP_SECONDS);
}

void createTask(Node& row, int taskId) {
    const ActivenessTask& task = g_activeness->task.at(taskId);
    const int done = Activeness::timesDone(taskId);
    // A count above the maximum also counts as complete. With a maximum of 3, both 3 and 4 times
    // done turn the row green and change the button's picture.
    const bool isComplete = done >= task.maxTimes;
    const Color color = isComplete ? COMPLETE : PALE_YELLOW;
    const double y = ROW.height / 2;

    row.add<DynamicScale9Sprite>("UI/ui_13_740.png", ROW).at(ROW.center());
    Button& name = row.add<WordButton>(task.name, 10, color, nullptr, Size{120, 24}).at(NAME_X, y);
    // A task without a tip keeps its name as plain text that takes no touch.
    name.setTouchEnabled(!task.tip.empty());
    name.setOnTap([&name, tip = task.tip] {
        TipLayer::showMsgListTip({{tip, PALE_YELLOW}}, NARROW_TIP).placeNear(name);
    });
    row.add<Label>(fmt::format("{}/{}", done, task.maxTimes), 10, color).at(TIMES_X, y);
    row.add<Label>(std::to_string(task.rewardScore), 10, color).at(POINTS_X, y);

    // The task's id is used as the Deed value itself, so the ids in the table and the enum have to
    // agree.
    const auto jump = [taskId] { goto_task(static_cast<Deed>(taskId)); };
    row.add<PictureButton>(buttonPair(isComplete ? "UI/667" : "UI/617"), Size{52, 22}, jump).at(JUMP_X, y);
}

}  // namespace

ActivenessTasks::ActivenessTasks() {
    add<DynamicScale9Sprite>("UI/ui_13_738.png", BOARD.size()).at(BOARD.center());
    // The head is as wide as a row and centred on the same line as the list, so the column
    // positions measured on a row fit the titles too.
    auto& head =
        add<DynamicScale9Sprite>("UI/ui_13_739.png", Size{ROW.width, 15}).at(BOARD.center().x, BOARD.top() - 9);
    head.add<Label>(commonText("activeness.label.title1"), 10, PALE_YELLOW).at(NAME_X, 7.5);
    head.add<Label>(commonText("activeness.label.title2"), 10, PALE_YELLOW).at(TIMES_X, 7.5);
    head.add<Label>(commonText("activeness.label.title3"), 10, PALE_YELLOW).at(POINTS_X, 7.5);

    // The list must exist before the filters, because choosing a group clears and refills it.
    // `built` turns true only after the first group has been activated, which lets update tell
    // that first filling from a later choice.
    list = add();
    addFilters();
    built = true;
}

void ActivenessTasks::addFilters() {
    auto& filters = add<InkSingleMenu>();
    // Runs down the board as buttons are added: each step is 40 + 8 = 48, so a first centre at 179
    // is followed by 131 and 83.
    double y = BOARD.top() - FILTER.height / 2 - 4;
    const auto addFilter = [&](int group, const std::string& name) -> Button& {
        // Holds the group by value, since it is called long after addFilters has returned.
        const auto choose = [this, group] { update(group); };
        Button& button = filters.add<TextButton>(buttonPair("UI/ui_7_236"), name, choose, FILTER).at(50, y);
        button.caption().setColor(PALE_YELLOW);
        y -= FILTER.height + 8;
        return button;
    };
    addFilter(ALL_ACTIVENESS_TABS, commonText("item.text.all")).activate();
    for (const auto& [group, row] : g_activeness->type) addFilter(group, row.name);
}

void ActivenessTasks::update(int group) {
    const std::vector<int> tasks = activenessTasksOfTab(group, Activeness::timesDone);
    const GridLayout layout{.totalNumber = static_cast<int>(tasks.size()),
                            .cellsNumberExtendible = ROWS_SHOWN,
                            .cellSize = ROW,
                            .spacing = 2};

    list->removeAllChildren();
    auto& rows = list->add<ScrollViewGenerator>(layout).at(BOARD.center().x - ROW.width / 2, BOARD.top() - 24);
    rows.passData([&tasks](Node& row, int index) {
        // The generator counts rows from 1, the vector from 0.
        createTask(row, tasks[index - 1]);
        return true;
    });
    // Both show as the tab is built, until the next touch. A group chosen afterwards is chosen by a touch, which they
    // follow: its list opens at its top with the upper arrow gone.
    addScrollHints(rows, ROW.height, SCROLL_ARROW, built ? HintsStart::AtOnce : HintsStart::AfterATouch);
}

const UnlistedScreen<ActivenessTasks> unlisted{"a part of the activeness tab, which is listed"};

}  // namespace ink
