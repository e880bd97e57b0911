#include "game/state/TowerStore.h"

#include "game/protocol/Dispatch.h"

namespace ink {

EnemyIndex TowerProgress::lastBeaten(FloorId floor) const {
    const auto found = atked_floor.find(floor);
    return found == atked_floor.end() ? NONE_BEATEN : found->second;
}

bool TowerProgress::isCleared(FloorId floor) const {
    const int enemies = enemyCount(floor);
    return enemies > 0 && lastBeaten(floor) == enemies - 1;
}

bool TowerProgress::hasEnemyStanding(FloorId floor) const {
    return lastBeaten(floor) + 1 < enemyCount(floor);
}

void TowerProgress::markCleared(FloorId floor) {
    if (findTowerFloor(floor)) atked_floor[floor] = enemyCount(floor) - 1;
}

std::optional<FloorId> TowerVisit::floorShown() const {
    if (!towerInfo || !g_towerInfo) return std::nullopt;
    return g_towerInfo->floor_id;
}

void enterTowerFloor(FloorId floor) {
    if (!towerVisit || !towerVisit->entering.begin(floor)) return;
    towerVisit->enterNextFloor = floor;
    towerVisit->statueQuery.take();
    (void)towerVisit->statueQuery.begin(floor);
    send(Packet_C2S_TowerFloorEnter{floor});
    send(Packet_C2S_TowerFloorStatueQuery{floor});
}

void leaveTower() {
    if (!towerVisit) return;
    if (g_towerInfo) g_towerInfo->floor_id = towerVisit->passMaxFloor_idx;
    towerVisit.reset();
    send(Packet_C2S_TowerFloorExit{});
}

void stopTowerSweep() {
    towerHangUp.running.reset();
    towerHangUp.acceleration.take();
    send(Packet_C2S_TowerHangUpStop{});
    send(Packet_C2S_TowerQUERY{});
    towerSweepChanged.emit();
}

}  // namespace ink
