#include <utility>

#include "game/formulas/MapIds.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/ArenaStore.h"
#include "game/state/AvatarInfo.h"
#include "game/state/DriftStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/MapStore.h"
#include "game/state/NearbyPlayers.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

// The traffic of a walkable map is booked in its crowd, for the open map to show; on the raft its walks and stops are
// the run's too.
namespace ink {
namespace {

DriftMateWalk walkOf(std::int16_t fromX, std::int16_t fromY, std::int16_t toX, std::int16_t toY) {
    return {.fromX = fromX, .fromY = fromY, .toX = toX, .toY = toY};
}

DriftMateWalk stopAt(std::int16_t x, std::int16_t y) {
    return {.fromX = x, .fromY = y, .toX = x, .toY = y, .stops = true};
}

// While a raft runs, the walks are its team's and none of the map that the player left for it.
void transaction_MapRoleMove(const Packet_S2C_MapRoleMove& move) {
    if (isDriftRunOn()) return bookDriftWalk(move.charac_id, walkOf(move.src_x, move.src_y, move.dst_x, move.dst_y));
    bookMapWalk(move);
}

void transaction_MapRoleMoveStop(const Packet_S2C_MapRoleMoveStop& stop) {
    if (isDriftRunOn()) return bookDriftWalk(stop.role_id, stopAt(stop.x, stop.y));
    bookMapStop(stop);
}

/// A member of the raft's team who plays on another server.
void transaction_MapRoleRemoteMove(const Packet_S2C_MapRoleRemoteMove& move) {
    bookDriftWalk(move.charac_id, walkOf(move.src_x, move.src_y, move.dst_x, move.dst_y));
}

void transaction_MapRoleRemoteMoveStop(const Packet_S2C_MapRoleRemoteMoveStop& stop) {
    bookDriftWalk(stop.role_id, stopAt(stop.x, stop.y));
}

// The own role's record on the map is the lead hero's latest: gang flag, evil value, suit and pet.
void transaction_MapRoleLoginNtf(const Packet_S2C_MapRoleLoginNtf& notice) {
    updateLeadHeroFromMap(notice.role);
    bookMapArrival(notice.role, notice.x, notice.y);
}

void transaction_MapRoleLogoutNtf(const Packet_S2C_MapRoleLogoutNtf& notice) {
    bookMapDeparture(notice.role_id);
}

void transaction_MapRolePositions(const Packet_S2C_MapRolePositions& positions) {
    for (const MapRolePosition& found : positions.pkOtherPlayers) updateLeadHeroFromMap(found.role);
    bookMapPositions(positions.pkOtherPlayers);
}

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
    mapMoves.answeredInTime = mapMoves.waiting.isWaiting();
    mapMoves.answered = mapMoves.waiting.take();
    if (reply.result != MoveMapResult::Moved) return;
    mapMoves.left = g_leadHero.map_id;
    leaveMapCrowd();
    g_leadHero.map_id = reply.mapid;
    if (mapKindOf(reply.mapid) == MapKind::City) g_leadHero.back_scene_id = reply.mapid;
}

void transaction_MapUserInfo(const Packet_S2C_MapUserInfo& reply) {
    NearbyPlayersPage page{.serverPage = reply.current_page};
    page.users.reserve(reply.users.size());
    for (const MapUser& user : reply.users) page.users.push_back({user.model_id, user.role_name});
    nearbyPlayersPage = std::move(page);
    nearbyPlayersArrived.emit();
}

// The role's map and floor follow the server whatever is shown. The raft's river, and a screen that stands in for the
// map, show no scene of the map: meanwhile the crowd of the map that the player left for them stays as it was.
void transaction_MapSceneInfoNtf(const Packet_S2C_MapSceneInfoNtf& notice) {
    g_leadHero.map_id = notice.sceneId;
    g_leadHero.floor_id = notice.floorId;
    if (!isDriftRunOn() && !isMapTrafficMuted()) bookMapScene(notice);
}

// A figure's looks, on whichever map shows it.
void transaction_MapRoleTotemColorResult(const Packet_S2C_MapRoleTotemColorResult& reply) {
    bookFigureTotem(reply.charac_id, reply.totem_color);
}

void transaction_ResetPetSuitNtf(const Packet_S2C_ResetPetSuitNtf& notice) {
    bookFigurePet(notice.role_id, notice.pet_id, notice.pet_lvl);
}

void transaction_DressPetSuitNtf(const Packet_S2C_DressPetSuitNtf& notice) {
    bookFigurePetSuit(notice.role_id, notice.pet_suit_id);
}

void transaction_OpenSceneEquipDemoteNtf(const Packet_S2C_OpenSceneEquipDemoteNtf& notice) {
    ItemInstance* item = findOwnedItem(notice.item_id);
    if (!item) return;
    item->lvl = saturatingAdd(item->lvl, -notice.demote_lvl);
    // An open item screen shows the lowered level at once rather than the one the item no longer has.
    itemsChanged.emit();
}

void transaction_MapQueryFirstRankResult(const Packet_s2c_MapQueryFirstRankResult& reply) {
    firstRankData = reply.first;
}

// Only the ten best asked for at the statue open their list, and only while the player waits for them: a list that
// comes once he gave up waiting and went on, perhaps to a window of the same city, opens nothing over it.
void transaction_MapQueryTenRankResult(const Packet_s2c_MapQueryTenRankResult& reply) {
    const bool waitedFor = arenaState.topTen.isWaiting();
    const auto asked = arenaState.topTen.take();
    if (asked && waitedFor) arenaTopTenArrived.emit(reply.places, asked->asker);
}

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
                        transaction_MapRoleRemoteMove,
                        transaction_MapRoleRemoteMoveStop,
                        transaction_MapUserDetailResult,
                        transaction_MapRoleDeadNtf,
                        transaction_MapRoleLvlResult,
                        transaction_MapOpenSceneRewardNtf,
                        transaction_MapOSBossRewardGangEndNtf};

}  // namespace
}  // namespace ink
