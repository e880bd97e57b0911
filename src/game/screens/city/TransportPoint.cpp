/*
 * Chooses what follows when the hero stands on a transport point, by fixed precedence: a task
 * search with a current step, then a city search, then a one-time instance search, and otherwise
 * the gang boss map or the story list. The helpers pass the destination on through the shared
 * g_autoFindWayInfo, so its fields are filled in before the world map is opened.
 */
#include "game/screens/city/TransportPoint.h"

#include <utility>

#include "game/entry/Navigation.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"

namespace ink {
namespace {

void travelTo(int mapId) {
    g_autoFindWayInfo.desCityID = mapId;
    WorldMapLayer::loadWorldMap();
}

void leaveForStep(const TaskStep& step) {
    if (step.map != g_leadHero.map_id) travelTo(step.map);
}

void leaveForStoryFight() {
    const StoryCopyConfig* instance = Task::queryTaskInstanceID();
    if (!instance) return;
    // The fight is entered directly only from its own map; from elsewhere this visit just starts
    // the journey there.
    if (instance->mapid != g_leadHero.map_id) return travelTo(instance->mapid);
    take(StoryInstanceEntry{.instanceId = instance->id});
}

void leaveForHunt(const TaskTarget& target) {
    g_autoFindWayInfo.desFloor = target.trackfloorid;
    g_autoFindWayInfo.desNPCID = target.trackmodelid;
    travelTo(target.trackmapid);
}

void leaveForTask(const TaskTarget& target, const TaskStep& step) {
    if (target.type == TaskTargetType::NoRoute) return;
    // A fight task is accepted and handed in at an NPC, like any other.
    if (target.type == TaskTargetType::Talk || step.id != TASK_STEP_RUNNING) return leaveForStep(step);
    if (target.type == TaskTargetType::StoryFight) return leaveForStoryFight();
    if (target.type == TaskTargetType::OpenMapHunt) leaveForHunt(target);
}

}  // namespace

void transPointCallback() {
    AutoFindWayInfo& way = g_autoFindWayInfo;
    const TaskStep* step = Task::currentStep();
    // This returns even when leaveForTask does nothing, so a NoRoute target opens neither a map
    // nor the list.
    if (way.isAutoFindTask && step) return leaveForTask(Task::currentTask()->target, *step);
    if (way.isAutoFindCity) return WorldMapLayer::loadWorldMap();
    // Flag and id are cleared as they are read, so a later visit does not enter the same instance
    // again.
    if (std::exchange(way.isAutoFindInstance, false))
        return take(StoryInstanceEntry{.instanceId = std::exchange(way.desInstanceID, 0)});

    way.isOpenInstanceList = false;
    if (g_leadHero.map_id == GANG_CITY_MAP) return WorldMapLayer::enterCity(GANG_BOSS_MAP);
    goTo(Destination::StoryList);
}

}  // namespace ink
