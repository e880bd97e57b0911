/*
 * Lays out the story instances of the lead hero's city as a sideways strip of pages with two rows
 * each. The constructor takes the list once, and addEntry decides from the cleared state what each
 * tile and its hang-up button may do. A tap on a tile fills g_autoFindWayInfo through enter or
 * followTask, and leaveForTransPoint then closes the dialog and changes the screen. The way info
 * has to be written first, since goTo is given nothing but the destination.
 */
#include "game/screens/instances/StoryListLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/instances.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/state/AutoFindWay.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

const Entrance toStoryList{Destination::StoryList, StoryListLayer::show};

constexpr int COLUMNS = STORY_LIST_PAGE_SIZE / 2;
constexpr Size PAGE{413, 200};
constexpr double COLUMN_PITCH = 83;
constexpr Size STRIP_WELL{458, 226};

bool isTaskTarget(int copyId) {
    const TaskConfig* task = Task::currentTask();
    return task && currentTask.task_step == TASK_STEP_RUNNING && task->target.type == TaskTargetType::StoryFight &&
           task->target.trackmapid == copyId;
}

}  // namespace

const ListedScreen<StoryListLayer> listed;
/// As this list opens it, for the city's first cleared instance.
const ListedScreen<HangUpLayer> listedHangUp{[] {
    for (const StoryCopyConfig* copy : listedCopiesOfCity(g_leadHero.map_id, completedInstance)) {
        // The first cleared copy ends the search; a city without one opens nothing.
        if (completedInstance.contains(copy->id)) return HangUpLayer::show(copy->id);
    }
}};

StoryListLayer::StoryListLayer() : BaseDialog("UI/instance_title.png") {
    auto& well = panel().add<HeadedWell>(STRIP_WELL, commonText("common.label.storyInstance")).at(8, 60);
    panel().add<HeadedWell>(Size{STRIP_WELL.width, 46}, commonText("common.label.challengeInstance")).at(8, 10);

    const auto copies = listedCopiesOfCity(g_leadHero.map_id, completedInstance);
    const int count = static_cast<int>(copies.size());
    // Rounds up: one entry more than a full page makes two pages, and an empty list makes none.
    const int pages = (count + STORY_LIST_PAGE_SIZE - 1) / STORY_LIST_PAGE_SIZE;
    strip = well.add<ScrollView>(PAGE, Scrolling::Horizontal).at((STRIP_WELL.width - PAGE.width) / 2, 4);
    strip->setContentSize({pages * PAGE.width, PAGE.height});
    for (int index = 0; index < count; ++index) addEntry(*copies[index], index);
    strip->scrollToEnd();

    addArrow(well, "UI/ui_7_37", 13, 1);
    addArrow(well, "UI/ui_7_38", STRIP_WELL.width - 13, -1);
}

void StoryListLayer::addArrow(Node& well, const std::string& stem, double x, int step) {
    // The offset falls below zero as the strip moves on, so the left arrow's step of 1 leads back
    // towards the first page.
    const auto turn = [this, step] { strip->setOffset(strip->offset() + Point{step * PAGE.width, 0}, 0.3); };
    well.add<PictureButton>(buttonPair(stem), Size{22, 22}, turn).sized(22, 22).at(x, PAGE.height / 2 + 4);
}

void StoryListLayer::addEntry(const StoryCopyConfig& copy, int index) {
    const int page = index / STORY_LIST_PAGE_SIZE, row = index % STORY_LIST_PAGE_SIZE / COLUMNS;
    // The first entry of the second page stands at x = 413 + 0.5 * 83 - 1 = 453.5 and y = 162; the
    // lower row is 100 further down.
    const Point place{page * PAGE.width + (index % COLUMNS + 0.5) * COLUMN_PITCH - 1,
                      PAGE.height - 38 - row * PAGE.height / 2};
    const int id = copy.id, level = copyLevel(copy);
    const bool isPass = completedInstance.contains(id);

    const auto onTap = [this, id, isPass] { isPass ? enter(id) : followTask(); };
    const Color levelColor = !isPass && level > g_leadHero.level ? Color{255, 0, 0} : TEXT_PLAIN;
    auto& tile = strip->content().add<InstanceTile>(copy, level, onTap, levelColor).at(place);
    // An uncleared instance stays open to taps if the running task aims at it; the tap then
    // follows the task instead of entering.
    if (!isPass && !isTaskTarget(id)) {
        tile.setEnabled(false);
        tile.middle().add<DynamicSprite>("UI/instance_lock.png").at(0, 4);
    }

    const auto hangUp = [this, id] {
        close();
        HangUpLayer::show(id);
    };
    strip->content()
        .add<TextButton>(commonText("battle.label.hangUp"), hangUp, Size{60, 20})
        .at(place - Point{0, 47})
        .setEnabled(isPass);
}

void StoryListLayer::enter(int copyId) {
    // Assigning the whole struct resets the fields not named here, so nothing of an earlier search
    // stays beside the instance.
    g_autoFindWayInfo = {.isAutoFindInstance = true, .desInstanceID = copyId};
    leaveForTransPoint();
}

void StoryListLayer::followTask() {
    g_autoFindWayInfo.isAutoFindTask = true;
    leaveForTransPoint();
}

void StoryListLayer::leaveForTransPoint() {
    close();
    goTo(Destination::CityTransportPoint);
}

}  // namespace ink
