/*
 * Keeps the record of who is on the walkable map, one function for each kind of notice. Each
 * writes to `mapCrowd` before it emits its signal, so a listener that looks the role up finds the
 * new state. Only the final reset is silent.
 */
#include "game/state/MapCrowd.h"

namespace ink {

void bookMapScene(const Packet_S2C_MapSceneInfoNtf& notice) {
    // A notice that repeats the current map and floor keeps the crowd; a change of either, or no
    // scene yet, empties it.
    const bool isElsewhere =
        !mapCrowd.scene || mapCrowd.scene->sceneId != notice.sceneId || mapCrowd.scene->floorId != notice.floorId;
    if (isElsewhere) {
        mapCrowd.figures.clear();
        mapCrowd.looks.clear();
        mapCrowd.rounds.clear();
    }
    mapCrowd.scene = notice;
    mapSceneEntered.emit();
}

// Listed figures are replaced whole, while those already held and not listed stay.
void bookMapPositions(const std::vector<MapRolePosition>& listed) {
    std::vector<std::int64_t> ids;
    ids.reserve(listed.size());
    for (const MapRolePosition& found : listed) {
        mapCrowd.figures[found.role.charac_id] = {.roleId = found.role.charac_id,
                                                  .role = found.role,
                                                  .fromX = found.src_x,
                                                  .fromY = found.src_y,
                                                  .toX = found.isWalking() ? found.dst_x : found.src_x,
                                                  .toY = found.isWalking() ? found.dst_y : found.src_y,
                                                  .isWalking = found.isWalking(),
                                                  .moveTime = found.move_time};
        ids.push_back(found.role.charac_id);
    }
    mapFiguresListed.emit(ids);
}

// Replaces any earlier figure of the role, so an old walk does not carry over.
void bookMapArrival(const MapRoleInfo& role, std::int16_t x, std::int16_t y) {
    mapCrowd.figures[role.charac_id] = {
        .roleId = role.charac_id, .role = role, .fromX = x, .fromY = y, .toX = x, .toY = y};
    mapFigureArrived.emit(role.charac_id);
}

void bookMapWalk(const Packet_S2C_MapRoleMove& move) {
    // Creates the figure when the role is unknown, with `role` still empty; a known one keeps its
    // `role`.
    MapFigure& figure = mapCrowd.figures[move.charac_id];
    figure.roleId = move.charac_id;
    figure.fromX = move.src_x;
    figure.fromY = move.src_y;
    figure.toX = move.dst_x;
    figure.toY = move.dst_y;
    figure.isWalking = true;
    figure.moveTime = move.move_time;
    figure.index = move.index;
    mapFigureWalked.emit(move.charac_id);
}

void bookMapStop(const Packet_S2C_MapRoleMoveStop& stop) {
    MapFigure& figure = mapCrowd.figures[stop.role_id];
    figure.roleId = stop.role_id;
    // Both ends move to the stopping point, so nothing of the walk is left; `moveTime` keeps its
    // last value.
    figure.fromX = figure.toX = stop.x;
    figure.fromY = figure.toY = stop.y;
    figure.isWalking = false;
    figure.index = stop.index;
    mapFigureStopped.emit(stop.role_id);
}

// An unknown role erases nothing but is still signalled. Its looks are kept.
void bookMapDeparture(std::int64_t roleId) {
    mapCrowd.figures.erase(roleId);
    mapFigureLeft.emit(roleId);
}

void bookFigureTotem(std::int64_t roleId, int totemColor) {
    // Makes an entry even for a role without a figure here.
    mapCrowd.looks[roleId].totemColor = totemColor;
    mapFigureRestyled.emit(roleId, FigureLook::TotemColor);
}

void bookFigurePet(std::int64_t roleId, std::int32_t petId, std::int16_t petLevel) {
    // Replaces the whole pet, so an earlier `suitId` returns to 0.
    mapCrowd.looks[roleId].pet = FigurePet{.petId = petId, .petLevel = petLevel};
    mapFigureRestyled.emit(roleId, FigureLook::Pet);
}

void bookFigurePetSuit(std::int64_t roleId, std::int32_t suitId) {
    // A suit dresses the pet that the role has.
    std::optional<FigurePet>& pet = mapCrowd.looks[roleId].pet;
    // When no pet has been told yet, the suit is held on one with id and level 0.
    if (!pet) pet.emplace();
    pet->suitId = suitId;
    mapFigureRestyled.emit(roleId, FigureLook::PetSuit);
}

void bookFigureSuitEffect(std::int64_t roleId, int suitEffect) {
    mapCrowd.looks[roleId].suitEffect = suitEffect;
    mapFigureRestyled.emit(roleId, FigureLook::SuitEffect);
}

void bookInnerRound(const std::string& name, int round, int level) {
    mapCrowd.rounds[name] = {.round = round, .level = level};
    mapRoundReached.emit(name);
}

void leaveMapCrowd() {
    // Clears `scene` too, so the next scene notice counts as a new place even for the same map.
    mapCrowd = {};
}

}  // namespace ink
