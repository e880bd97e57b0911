#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/ItemStore.h"
#include "game/state/MapStore.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

// The traffic of a walkable map, and what concerns only an open map, the instance list or the drift war, is handled by
// those screens while they are open. Here it is only read, so that a malformed body is logged whichever screen is up.
namespace ink {
namespace {

void transaction_MapRoleMove(const Packet_S2C_MapRoleMove&) {}
void transaction_MapRoleLoginNtf(const Packet_S2C_MapRoleLoginNtf&) {}
void transaction_MapRoleLogoutNtf(const Packet_S2C_MapRoleLogoutNtf&) {}
void transaction_MapRolePositions(const Packet_S2C_MapRolePositions&) {}
void transaction_MapRoleMoveStop(const Packet_S2C_MapRoleMoveStop&) {}
// Nothing asks for a role's details or level, and a death is shown by the maps that have one.
void transaction_MapUserDetailResult(const Packet_S2C_MapUserDetailResult&) {}
void transaction_MapRoleDeadNtf(const Packet_S2C_MapRoleDeadNtf&) {}
void transaction_MapRoleLvlResult(const Packet_S2C_MapRoleLvlResult&) {}
void transaction_MapOpenSceneRewardNtf(const Packet_S2C_MapOpenSceneRewardNtf&) {}
void transaction_MapOSBossRewardGangEndNtf(const Packet_S2C_MapOSBossRewardGangEndNtf&) {}

void transaction_GetWordMapResult(const Packet_S2C_GetWordMapResult& reply) {
    worldMap = {};
    for (const int id : reply.enter) worldMap.enter[id] = 0;
}

void transaction_WordMapUpdateNtf(const Packet_S2C_WordMapUpdateNtf& notice) {
    for (const WorldMapChange& change : notice.enter) worldMap.enter[change.id] = change.value;
}

/// The world map loads the map that the role has moved to; a city is where it returns to from an open map.
void transaction_MoveMapResult(const Packet_S2C_MoveMapResult& reply) {
    if (reply.result != MoveMapResult::Moved) return;
    g_leadHero.map_id = reply.mapid;
    if (mapKindOf(reply.mapid) == MapKind::City) g_leadHero.back_scene_id = reply.mapid;
}

// The nearby players' list follows the list.
void transaction_MapUserInfo(const Packet_S2C_MapUserInfo&) {}

void transaction_MapSceneInfoNtf(const Packet_S2C_MapSceneInfoNtf& notice) {
    g_leadHero.map_id = notice.sceneId;
    g_leadHero.floor_id = notice.floorId;
}

// The figures on the map follow these notices themselves.
void transaction_MapRoleTotemColorResult(const Packet_S2C_MapRoleTotemColorResult&) {}
void transaction_ResetPetSuitNtf(const Packet_S2C_ResetPetSuitNtf&) {}
void transaction_DressPetSuitNtf(const Packet_S2C_DressPetSuitNtf&) {}

void transaction_OpenSceneEquipDemoteNtf(const Packet_S2C_OpenSceneEquipDemoteNtf& notice) {
    ItemInstance* item = findOwnedItem(notice.item_id);
    if (!item) return;
    item->lvl = saturatingAdd(item->lvl, -notice.demote_lvl);
    itemsChanged.emit();
}

void transaction_MapQueryFirstRankResult(const Packet_s2c_MapQueryFirstRankResult& reply) {
    firstRankData = reply.first;
}

// The city opens the top ten on this reply.
void transaction_MapQueryTenRankResult(const Packet_s2c_MapQueryTenRankResult&) {}

void transaction_MapFirstRankChangeNtf(const Packet_s2c_MapFirstRankChangeNtf& notice) {
    firstRankData = notice.first;
    firstRankChanged.emit();
}

const Handlers handlers{transaction_GetWordMapResult,
                        transaction_WordMapUpdateNtf,
                        transaction_MoveMapResult,
                        transaction_MapUserInfo,
                        transaction_MapSceneInfoNtf,
                        transaction_MapRoleTotemColorResult,
                        transaction_OpenSceneEquipDemoteNtf,
                        transaction_ResetPetSuitNtf,
                        transaction_DressPetSuitNtf,
                        transaction_MapQueryFirstRankResult,
                        transaction_MapQueryTenRankResult,
                        transaction_MapFirstRankChangeNtf,
                        transaction_MapRoleMove,
                        transaction_MapRoleLoginNtf,
                        transaction_MapRoleLogoutNtf,
                        transaction_MapRolePositions,
                        transaction_MapRoleMoveStop,
                        transaction_MapUserDetailResult,
                        transaction_MapRoleDeadNtf,
                        transaction_MapRoleLvlResult,
                        transaction_MapOpenSceneRewardNtf,
                        transaction_MapOSBossRewardGangEndNtf};

}  // namespace
}  // namespace ink
