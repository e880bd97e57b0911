/*
 * Turns a tap on a task row into its effect: a finished side task opens a reward popup whose
 * button sends the hand-in, and a task still under way opens the screen or starts the walk that
 * serves it. Side tasks are routed by the type and number read from their index, while daily and
 * city tasks look at their status first and lead to the task's giver unless one is accepted. A
 * claim spans two moments: the button books the asker in subTaskHandIns and sends the request, and
 * a later taskBoardsChanged closes the popup once the task is found handed in.
 */
#include "game/screens/boards/TaskActions.h"

#include <memory>

#include "game/entry/Navigation.h"
#include "game/formulas/sideTasks.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "game/protocol/protocol_s2c_subtask.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/boards/SubTaskLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/Asker.h"
#include "game/state/AutoFindWay.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/SubTaskStore.h"
#include "game/state/TaskBoards.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"

namespace ink {
namespace {

constexpr int WORKSHOP_TAB = 1;
constexpr int BLACKSMITH_TAB = 2;

// Wraps the call so that pursueSideTask and pursueCityTask can return it in one expression.
void openPage(Page page) {
    BaseLayer::show(page);
}

void openEstateShop(int tab) {
    EstateLayer::subTaskLayerCallBack(EstateLayer::Room::Production, tab);
}

void openTavern() {
    closeScreen<SubTaskLayer>();
    HeroPubLayer::show();
}

}  // namespace

void claimSideTask(int index) {
    // A task without a configured reward still gets a popup, with an empty bundle, because the
    // popup's button is what sends the hand-in.
    const ResourceReward* reward = g_subtaskConfig->xmlReward.find(index);
    NewGuideLayer::completeIfAt({GUIDE_STEP_TAP_SIDE_TASK});
    // Both are shared because the button's callback is built before the popup exists: asking is
    // filled once show has returned, and claimed only at the tap, where the signal handler below
    // can then read it.
    const auto claimed = std::make_shared<WaitingAsker>();
    const auto asking = std::make_shared<Handle<RewardLayer>>();
    RewardLayer& popup = RewardLayer::show(reward ? toRewardBundle(*reward) : RewardBundle{}, [index, claimed, asking] {
        // The entry is queued before the request leaves, so it is already there when the answer
        // comes. If the popup is gone, an empty asker takes its place and the task is handed in
        // all the same.
        subTaskHandIns.queue({index, *asking ? Asker(**asking) : Asker{}});
        sendAndWait<Packet_S2C_SubTask_Submit_Result>(Packet_C2S_SubTask_Commit_Task{index});
        // The wait is counted from the tap, not from the popup's opening; until then claimed is a
        // default asker, whatever the boards report.
        if (*asking) *claimed = WaitingAsker(**asking, REPLY_TIMEOUT);
        NewGuideLayer::completeIfAt({GUIDE_STEP_CLAIM_SIDE_TASK}, NewGuideLayer::popGuideCallBack);
    });
    *asking = popup;
    // The reward stays up until the hand-in of its own claim is booked while the player waits for it: a late answer
    // to an earlier claim, of this task or of another, leaves a popup that is open now alone, and one that comes once
    // the wait gave up is booked and leaves the popup that the player stayed on as it is.
    taskBoardsChanged.connect(popup, [&popup, index, claimed] {
        // Every change of the boards lands here, so the record is looked up afresh each time; a
        // task no longer in it leaves the popup open.
        const SubTaskEntry* task = findSubTask(index);
        if (task && task->status == SubTaskStatus::HandedIn && claimed->stillWaitsOn(popup)) popup.end(true);
    });
    // Shown last because the guide needs the finished popup to point at.
    if (NewGuideLayer::isAt({GUIDE_STEP_CLAIM_SIDE_TASK})) NewGuideLayer::show(popup, GUIDE_STEP_CLAIM_SIDE_TASK);
}

// The number within the type matters to the gang and the estate alone; the other types have one
// target each.
void pursueSideTask(int index) {
    using enum SideTaskType;
    const int number = sideTaskNumber(index);
    switch (sideTaskType(index)) {
        case TreasureHunt: return goTo(Destination::TreasureHunt);
        case Arena: return goTo(Destination::Arena);
        case BossLadder: return take(BossLadderEntry{.patience = REPLY_TIMEOUT});
        case Travel: return goTo(Destination::Travel);
        case Strengthening: return openPage(Page::Strengthen);
        case InnerForce: return BaseLayer::showInnerForce();
        case Gang: return number == 1 ? GangLayer::show() : goTo(Destination::GangTechnology);
        // Number 1 opens the estate itself and higher ones a production tab one lower: number 2
        // gives tab 1, the workshop, and number 3 gives tab 2, the blacksmith.
        case Estate: return number == 1 ? EstateLayer::show() : openEstateShop(number - 1);
        case Heroes: return openTavern();
        case BookHouse: return BookshouseLayer::show();
        case Digging: return goTo(Destination::Digging);
        case Composition: return take(NpcWalk{.mapId = MAIN_CITY_MAP, .npcId = COMPOSITE_NPC});
        case DriftWar: return goTo(Destination::DriftWar);
        case HeartMethods: return openPage(Page::GeneralInfo);
        case DailyTasks: return goTo(Destination::DailyTaskGiver);
        case Pet: return PetLayer::show();
        case Fishing: return goTo(Destination::Fishing);
        case Tower: return goTo(Destination::Tower);
        case Sects: return goTo(Destination::SectTrials);
        case Meridians: return openPage(Page::Meridian);
        // These two have no screen to lead to, so the tap does nothing.
        case Friends:
        case LevelUp: return;
    }
}

// A daily task whose target is reached is no longer Accepted, so it leads back to the giver just
// as one not yet taken does. An accepted task without a map leaves the tap without effect.
void pursueDailyTask() {
    if (dailyTaskData.status != DailyStatus::Accepted) return goTo(Destination::DailyTaskGiver);
    const DailyTask& task = dailyTaskData.task;
    if (const OpenMapConfig* map = dailyTaskMap(task))
        take(OpenMapFloorWalk{.mapId = map->id, .floorId = dailyTaskFloor(task)});
}

void pursueCityTask() {
    // Only an accepted task is looked for, so a completed one leads to the giver too.
    const auto slot = findCityTaskSlot(CityTaskStatus::Accepted);
    if (!slot) return goTo(Destination::CityTaskGiver);

    const CityTask& task = *cityTaskAt(*slot);
    switch (task.type) {
        case CityTaskType::Strengthen: return openPage(Page::Strengthen);
        // Both kinds are worked on in a story instance, whose id the task carries in extra1.
        case CityTaskType::Collect:
        case CityTaskType::Hunt: return take(StoryInstanceWalk{.instanceId = task.extra1});
        case CityTaskType::Produce: return openEstateShop(WORKSHOP_TAB);
        case CityTaskType::Supply: return openEstateShop(BLACKSMITH_TAB);
    }
}

// The order of the checks matters: a running seal stops the tap with a tip, whatever the count.
// After that, with a goal of 10, a count of 10 opens the task list, 3 leads to the alliance's
// base, and a negative count does nothing.
void pursueAllianceTask(int count, int goal) {
    if (g_alliSeal_state == ALLIANCE_SEAL_RUNNING) return showTip("LEAGUE_85");
    if (count >= goal) return AllianceTaskLayer::show(AllianceTaskLayer::Tab::Tasks);
    if (count >= 0) goTo(Destination::AllianceBase);
}

void showAllianceTasks() {
    AllianceTaskLayer::show(AllianceTaskLayer::Tab::Material);
}

}  // namespace ink
