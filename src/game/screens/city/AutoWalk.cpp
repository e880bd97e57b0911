#include "game/screens/city/AutoWalk.h"

#include "game/formulas/MapIds.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/instances/StoryListLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_scene.h"

namespace ink {

void walkToNpc(int mapId, int npcId) {
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = mapId, .desNPCID = npcId, .isAutoFindNPC = true};

    const MapKind here = mapKindOf(g_leadHero.map_id);
    if (here == MapKind::StoryInstance) return;
    if (auto* city = findOpen<SceneLayer>(); city && here == MapKind::City) return city->autoFindNPC();
    WorldMapLayer::loadWorldMap();
}

void walkToStoryInstances() {
    const std::optional<int> city = findMainTaskCityID();
    if (!city) return;

    g_autoFindWayInfo = {.desCityID = *city};
    if (findOpen<SceneLayer>() && g_leadHero.map_id == *city && *city != GANG_CITY_MAP) return StoryListLayer::show();
    g_autoFindWayInfo.isAutoFindCity = true;
    g_autoFindWayInfo.isOpenInstanceList = true;
    WorldMapLayer::loadWorldMap();
}

void walkToOpenMapFloor(int mapId, int floorId) {
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = mapId, .isAutoFindInstance = true, .desFloor = floorId};
    if (auto* openMap = findOpen<OpenInstanceLayer>()) return openMap->checkTask();
    if (auto* city = findOpen<SceneLayer>()) city->moveToTransPoint();
}

void walkIntoStoryInstance(int instanceId) {
    const StoryCopyConfig* instance = g_copyConfig->story.find(instanceId);
    if (!instance) return;

    g_autoFindWayInfo = {.isAutoFindCity = g_leadHero.map_id != instance->mapid,
                         .desCityID = instance->mapid,
                         .isAutoFindInstance = true,
                         .desInstanceID = instanceId};
    if (mapKindOf(g_leadHero.map_id) == MapKind::OpenMap) return WorldMapLayer::loadWorldMap();
    if (auto* city = findOpen<SceneLayer>()) city->moveToTransPoint();
}

}  // namespace ink
