#include "game/screens/boards/SubTaskLayer.h"

#include "game/entry/Navigation.h"
#include "game/screens/boards/TaskActions.h"
#include "game/screens/guide/GuideScreens.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/BoardTexts.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/RoleStore.h"
#include "game/state/SubTaskStore.h"
#include "game/state/TaskBoards.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size PANEL{178, 243};
constexpr Size TAB{50, 22};
constexpr Size ROW{174, 49};
// The alliance's rows hold two lines and stand a little taller.
constexpr Size ALLIANCE_ROW{174, 52};
constexpr double ROW_GAP = 2;
constexpr double ROW_PITCH = ROW.height + ROW_GAP;
constexpr double TOP_MARGIN = 6;
constexpr double TEXT_WIDTH = 165;
// The list keeps to the panel, under the tabs: a view as tall as the list area and wider than the panel would slide
// a long list's first rows under the tabs and its rows past the panel's right edge. Its content is never lower than
// the view, so three rows stand still and a fourth scrolls.
constexpr Size LIST{PANEL.width, 200};
constexpr double LIST_BOTTOM = 10;

bool hasSideContent() {
    return !isSubTaskEmpty() || isDailyTaskAvailable();
}

bool hasGang() {
    return g_leadHero.iGangId != 0;
}

bool gangHoldsCity() {
    return g_leadHero.gangCityID > 0;
}

}  // namespace

const ListedScreen<SubTaskLayer> listed;
const Entrance toSideTasks{Destination::SideTasks, SubTaskLayer::show};

SubTaskLayer::SubTaskLayer() {
    background =
        add<DynamicScale9Sprite>("UI/ui_13_397.png", PANEL).anchored(Anchor::BottomRight).at(SCREEN.width - 10, 10);
    background->add<CloseButton>([this] { close(); }, CloseButton::PANEL).at(PANEL.width - 12, PANEL.height - 13);
    list = background->add<ScrollView>(LIST).at(0, LIST_BOTTOM);
    background->add<DynamicSprite>("UI/ui_4_113_1.png").sized(12, 9).at(PANEL.width / 2, LIST_BOTTOM + LIST.height + 2);
    background->add<DynamicSprite>("UI/ui_4_113_3.png").sized(12, 9).at(PANEL.width / 2, LIST_BOTTOM - 4);

    tabRow = background->add<InkSingleMenu>();
    addTab(Tab::Current, "subtask.label.currentTask");
    addTab(Tab::City, "subtask.label.cityTask");
    addTab(Tab::Alliance, "subtask.label.alianceTask");
    placeTabs();
    // A change rebuilds the list of the tab on show, whichever board it came from, so that no tab's highlight
    // stands over another tab's list.
    taskBoardsChanged.connect(*this, [this] { openTab(shownTab); });
}

void SubTaskLayer::onEnter() {
    openTab(firstTab());
    if (firstClaimable && NewGuideLayer::isAt({GUIDE_STEP_TAP_SIDE_TASK})) {
        NewGuideLayer::show(*this, GUIDE_STEP_TAP_SIDE_TASK, firstClaimable->toScreen({60, ROW.height / 2}));
    }
}

void SubTaskLayer::close() {
    removeFromParent();
    Node* city = findGuidedScreen(GUIDE_CITY);
    if (city && NewGuideLayer::isAt({GUIDE_STEP_TAP_SIDE_TASK})) NewGuideLayer::showCurrentStep(*city);
}

SubTaskLayer::Tab SubTaskLayer::firstTab() {
    if (!gangHoldsCity()) return Tab::Current;
    if (g_leadHero.map_id == GANG_CITY_MAP) return Tab::City;
    if (dailyTaskData.status == DailyStatus::TargetReached || isSubTaskCanGet()) return Tab::Current;
    return findCityTaskSlot(CityTaskStatus::Complete) ? Tab::City : Tab::Current;
}

void SubTaskLayer::addTab(Tab tab, std::string_view key) {
    const ButtonArt art{"UI/ui_8_7_2.png", "UI/ui_8_7_1.png"};
    tabs[tab] = tabRow
                    ->add<TextButton>(
                        art, commonText(key), [this, tab] { openTab(tab); }, TAB)
                    .anchored(Anchor::TopLeft);
}

void SubTaskLayer::placeTabs() {
    tabs[Tab::Current]->setVisible(hasSideContent());
    tabs[Tab::City]->setVisible(hasGang());
    tabs[Tab::Alliance]->setVisible(g_leadHero.alliance_id != 0);

    double left = 4;
    for (const auto& [tab, button] : tabs) {
        if (!button->isVisible()) continue;
        button->at(left, PANEL.height - 4);
        left += TAB.width;
    }
}

void SubTaskLayer::openTab(Tab tab) {
    shownTab = tab;
    // Any refresh may find a side task taken or the last one handed in: the tabs make room or close ranks first.
    placeTabs();
    tabRow->singleSelectItem(*tabs[tab]);
    switch (tab) {
        case Tab::Current: return listCurrentTasks();
        case Tab::City: return listCityTask();
        case Tab::Alliance: return listAllianceTasks();
    }
}

void SubTaskLayer::listCurrentTasks() {
    if (!hasSideContent()) return isSubTaskItemShow() ? openTab(hasGang() ? Tab::City : Tab::Alliance) : close();

    sortSubTasks();
    const bool hasDailyTask = isDailyTaskAvailable();
    startList(getUsingCount() + (hasDailyTask ? 1 : 0));
    if (hasDailyTask) addRow(dailyTaskLine(), pursueDailyTask);
    for (const SubTaskEntry& task : subTaskInfo) {
        const int index = task.task_index;
        if (task.isDone()) {
            Button& row = addRow(
                sideTaskLine(task), [index] { claimSideTask(index); }, Color::GREEN);
            if (!firstClaimable) firstClaimable = row;
        } else if (task.isHeld()) {
            addRow(sideTaskLine(task), [index] { pursueSideTask(index); });
        }
    }
}

void SubTaskLayer::listCityTask() {
    // Without a gang and with nothing else to list, the alliance's tab stands first and takes the highlight, so
    // that the next refresh lists the alliance again and not a city that is gone.
    if (!hasGang() && !hasSideContent()) return openTab(Tab::Alliance);

    startList(1);
    if (!gangHoldsCity()) return addNote("cityTask.label.limit", [] { goTo(Destination::GangCity); });
    if (isCityTasksEnd()) return addNote("cityTask.label.taskOver");
    addRow(cityTaskLine(), pursueCityTask);
}

void SubTaskLayer::listAllianceTasks() {
    startList(3);
    addRow(allianceSummaryLines(), showAllianceTasks, Color::YELLOW, ALLIANCE_ROW);
    addRow(
        allianceMaterialLine(), [] { pursueAllianceTask(g_allianceTaskInfo.count1, ALLIANCE_MATERIAL_GOAL); },
        Color::YELLOW, ALLIANCE_ROW);
    addRow(
        allianceEnemyLine(), [] { pursueAllianceTask(g_allianceTaskInfo.count2, ALLIANCE_ENEMY_GOAL); }, Color::YELLOW,
        ALLIANCE_ROW);
}

void SubTaskLayer::startList(int rows) {
    const double height = std::max(LIST.height, TOP_MARGIN + ROW_PITCH * rows);
    nextRowTop = height - TOP_MARGIN;
    list->content().removeAllChildren();
    list->setContentSize({LIST.width, height});
    list->setDraggable(height > LIST.height);
    list->scrollToStart();
}

Button& SubTaskLayer::addRow(const std::string& text, Button::Callback onTap, Color color, Size size) {
    const std::string picture = "UI/ui_13_398.png";
    auto& row = list->content().add<PictureButton>(ButtonArt{picture, picture}, size, std::move(onTap));
    row.anchored(Anchor::Top).at(LIST.width / 2, nextRowTop);
    nextRowTop -= size.height + ROW_GAP;
    row.face(Face::Selected)->setColor({128, 128, 128});
    row.middle().add<Label>(text, 10, color).boxed({TEXT_WIDTH, size.height - 6}, Align::Left);
    return row;
}

void SubTaskLayer::addNote(std::string_view key, Button::Callback onTap) {
    auto& note = list->content().add<Button>(Size{160, 60}, std::move(onTap)).at(LIST.center());
    note.middle().add<Label>(commonText(key), 11, Color::YELLOW).boxed(note.size());
}

}  // namespace ink
