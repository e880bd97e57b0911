/*
 * Sends the hero on automatic walks to an NPC, a city, a floor of an open map or a story instance.
 * Each walk first overwrites g_autoFindWayInfo as a whole, which drops the flags of an earlier
 * target, and then hands over to an open screen or to the world map. That order matters, because
 * the calls that carry the walk on take no target as an argument. The static objects register
 * these walks as a link action, as entrances and as answers, so other features can start them
 * without calling this code directly.
 */
#include "game/screens/city/AutoWalk.h"

#include "game/entry/Navigation.h"
#include "game/formulas/MapIds.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/MerchantStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_scene.h"

namespace ink {
namespace {

void walkToMerchant(const ChatLink& link) {
    if (g_kMerchant.rest_time <= 0) return showTip("merchant.label.disappear");
    const auto sceneId = link.listedNumber(1);
    const auto npcId = link.listedNumber(2);
    // A link without a scene id also fails this comparison, so the id can be read below. A link to
    // a scene where the merchant no longer is does nothing.
    if (sceneId != g_kMerchant.scene_id || !npcId) return;

    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = *sceneId, .desNPCID = *npcId, .isAutoFindNPC = true};
    const MapKind here = mapKindOf(g_leadHero.map_id);
    if (auto* city = findOpen<SceneLayer>(); city && here == MapKind::City) {
        // The chat closes only when the walk goes on in the city that is already open.
        closeScreen<ChatLayer>();
        city->autoFindNPC();
    } else if (here == MapKind::City || here == MapKind::OpenMap) {
        WorldMapLayer::loadWorldMap();
    }
}
const ChatLinkAction walksToMerchant{LinkType::Merchant, LinkScope::MapScreens, walkToMerchant};

void walkToAllianceBase() {
    // There are three alliances, and a map for each.
    constexpr int FIRST_ALLIANCE = 1, LAST_ALLIANCE = 3;
    const int alliance = g_leadHero.alliance_id;
    // Alliance 2 leads to map ALLIANCE_ID_START + 2; a hero with an id outside 1 to 3 goes
    // nowhere.
    if (alliance >= FIRST_ALLIANCE && alliance <= LAST_ALLIANCE) walkToNpc(ALLIANCE_ID_START + alliance);
}
const Entrance toAllianceBase{Destination::AllianceBase, walkToAllianceBase};
const Entrance toCityTaskGiver{Destination::CityTaskGiver, [] { walkToNpc(GANG_CITY_MAP, CITY_TASK_NPC); }};
const Entrance toDailyTaskGiver{Destination::DailyTaskGiver, [] { walkToNpc(MAIN_CITY_MAP, DAILY_TASK_NPC); }};
const Entrance toSeller{Destination::Seller, [] { walkToNpc(MAIN_CITY_MAP, SELLER_NPC); }};
const Entrance toStoryInstances{Destination::StoryInstances, walkToStoryInstances};
const Entrance toTreasureGuard{Destination::TreasureGuard, [] { walkToNpc(GANG_CITY_MAP, TREASURE_GUARD_NPC); }};
const Entrance toGangCity{Destination::GangCity, travelToGangCity};

const Answer<NpcWalk> walksToNpc{[](const NpcWalk& walk) { walkToNpc(walk.mapId, walk.npcId); }};
const Answer<StoryInstanceWalk> walksIntoInstance{
    [](const StoryInstanceWalk& walk) { walkIntoStoryInstance(walk.instanceId); }};
const Answer<OpenMapFloorWalk> walksToFloor{
    [](const OpenMapFloorWalk& walk) { walkToOpenMapFloor(walk.mapId, walk.floorId); }};

}  // namespace

void walkToNpc(int mapId, int npcId) {
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = mapId, .desNPCID = npcId, .isAutoFindNPC = true};

    const MapKind here = mapKindOf(g_leadHero.map_id);
    // Inside a story instance no walk starts, but the target stays recorded.
    if (here == MapKind::StoryInstance) return;
    if (auto* city = findOpen<SceneLayer>(); city && here == MapKind::City) return city->autoFindNPC();
    WorldMapLayer::loadWorldMap();
}

void travelToGangCity() {
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = GANG_CITY_MAP};
    WorldMapLayer::loadWorldMap();
}

void walkToStoryInstances() {
    const std::optional<int> city = findMainTaskCityID();
    // Without a main task city the earlier target is left as it was.
    if (!city) return;

    // The shortcut starts a way of its own, whether the list opens here and now or at the end of the walk: what the
    // hero was walking to before is forgotten.
    g_autoFindWayInfo = {.desCityID = *city};
    // In the task's city the list opens at once, with both flags still off. The gang city is
    // excepted and goes through the world map.
    if (findOpen<SceneLayer>() && g_leadHero.map_id == *city && *city != GANG_CITY_MAP)
        return goTo(Destination::StoryList);
    g_autoFindWayInfo.isAutoFindCity = true;
    g_autoFindWayInfo.isOpenInstanceList = true;
    WorldMapLayer::loadWorldMap();
}

void walkToOpenMapFloor(int mapId, int floorId) {
    // An open map screen takes the walk over first; otherwise the city sends the hero to its
    // transfer point. With neither open, the target is only recorded.
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = mapId, .isAutoFindInstance = true, .desFloor = floorId};
    if (auto* openMap = findOpen<OpenInstanceLayer>()) return openMap->checkTask();
    if (auto* city = findOpen<SceneLayer>()) city->moveToTransPoint();
}

void walkIntoStoryInstance(int instanceId) {
    const StoryCopyConfig* instance = g_copyConfig->story.find(instanceId);
    if (!instance) return;

    // The search for the city is needed only from another map; on the instance's own map just the
    // instance is left to find.
    g_autoFindWayInfo = {.isAutoFindCity = g_leadHero.map_id != instance->mapid,
                         .desCityID = instance->mapid,
                         .isAutoFindInstance = true,
                         .desInstanceID = instanceId};
    if (mapKindOf(g_leadHero.map_id) == MapKind::OpenMap) return WorldMapLayer::loadWorldMap();
    if (auto* city = findOpen<SceneLayer>()) city->moveToTransPoint();
}

}  // namespace ink
