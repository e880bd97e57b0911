#include "game/state/TowerStore.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    (void)towerVisit->statueQuery.begin(floor);
    sendTowerFloorEntry(floor);
}

FloorId highestTowerFloorPassed() {
    if (towerVisit) return towerVisit->passMaxFloor_idx;
    return g_towerInfo ? g_towerInfo->floor_id : NO_FLOOR;
}

namespace {

/// What the visit before asked and has not heard yet. The server answers it before the entry of the visit that begins,
/// and each answer is taken by its own request: attacks, purchases and resets are booked, with nothing shown on a
/// floor that is not entered yet, and an entry or a statue of the visit that ended shows nothing.
void carryUnanswered(TowerVisit& before, TowerVisit& next) {
    next.attack = std::move(before.attack);
    next.purchase = std::move(before.purchase);
    next.reset = std::move(before.reset);
    next.box = std::move(before.box);
    while (before.entering.take()) next.entering.queue(NO_FLOOR);
    while (before.statueQuery.take()) next.statueQuery.queue(NO_FLOOR);
}

}  // namespace

FloorId beginTowerVisit(std::optional<FloorNumber> number) {
    if (!g_towerInfo) return NO_FLOOR;
    // The visit before, if any, puts the highest floor passed back into the progress.
    g_towerInfo->floor_id = highestTowerFloorPassed();
    std::optional<TowerVisit> before = std::exchange(towerVisit, TowerVisit{});
    if (before) carryUnanswered(*before, *towerVisit);
    towerVisit->passMaxFloor_idx = g_towerInfo->floor_id;
    if (number) g_towerInfo->floor_id = idOf(*number) + -1;
    const FloorId shown = floorToShow(g_towerInfo->floor_id);
    g_towerInfo->floor_id = shown;
    towerVisit->entering.queue(shown);
    towerVisit->enterNextFloor = shown;
    towerVisit->statueQuery.queue(shown);
    return shown;
}

void sendTowerFloorEntry(FloorId floor) {
    send(Packet_C2S_TowerFloorEnter{floor});
    send(Packet_C2S_TowerFloorStatueQuery{floor});
}

SweepEstimate estimateSweep(SweepKind kind, FloorNumber start, FloorNumber end, int times) {
    if (!g_towerInfo) return {};
    const TowerProgress& progress = *g_towerInfo;
    if (kind == SweepKind::FloorRange) {
        SweepEstimate estimate;
        for (int number = toInt(start); number <= toInt(end); ++number)
            estimate.attacks += progress.hasEnemyStanding(idOf(FloorNumber{number})) ? 1 : 0;
        return estimate;
    }
    const FloorId floor = idOf(start);
    const int runs = std::min(times, progress.rest_count);
    if (!findTowerFloor(floor) || runs <= 0) return {};
    // The first run needs no reset while an enemy still stands.
    const int resets = progress.hasEnemyStanding(floor) ? runs - 1 : runs;
    return {runs, towerResetsCost(progress.purchased_reset_count, resets)};
}

bool accelerateTowerSweep(double cost) {
    if (!towerHangUp.running || !towerHangUp.acceleration.begin(cost)) return false;
    towerHangUp.running->accelerating = true;
    send(Packet_C2S_TowerHangUpAcc{});
    return true;
}

void dropTowerAcceleration() {
    // Its answer is still its own, and one that finishes the hang-up stops it.
    if (towerHangUp.running) towerHangUp.running->accelerating = false;
}

void stopTowerSweep() {
    // Every start that is still unanswered is stopped too: its answer, however late, starts nothing. The server still
    // answers it, before any start sent after this stop, so it waits for that answer no longer but keeps its place.
    std::vector<TowerSweep> unanswered;
    while (auto sweep = towerHangUp.starting.take()) unanswered.push_back(std::move(*sweep));
    for (TowerSweep& sweep : unanswered) {
        sweep.stopped = true;
        towerHangUp.starting.queue(std::move(sweep), 0);
    }
    towerHangUp.running.reset();
    while (towerHangUp.acceleration.take()) {
    }
    send(Packet_C2S_TowerHangUpStop{});
    send(Packet_C2S_TowerQUERY{});
    towerSweepChanged.emit();
}

}  // namespace ink
