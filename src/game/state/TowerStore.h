#pragma once

#include <map>
#include <optional>

#include "game/formulas/Formatting.h"
#include "game/formulas/tower.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// How far the player has climbed, and the attacks in hand.
struct TowerProgress {
    /// The highest floor passed; during a visit, and after it until the next, the floor shown: the highest passed is
    /// `highestTowerFloorPassed()` then.
    FloorId floor_id = NO_FLOOR;
    int rest_count{};
    /// As the server counts them. The next reset's price follows from its count.
    int purchased_atk_count{}, purchased_reset_count{};
    /// The last enemy beaten on each floor fought; `NONE_BEATEN` after a reset.
    std::map<FloorId, EnemyIndex> atked_floor;

    /// `NONE_BEATEN` also for a floor not fought.
    EnemyIndex lastBeaten(FloorId floor) const;
    bool isCleared(FloorId floor) const;
    /// Not fought, reset, or fought part-way.
    bool hasEnemyStanding(FloorId floor) const;
    void markCleared(FloorId floor);
};

/// Nothing until the first answer to the query after a login.
inline auto& g_towerInfo = roleStore<std::optional<TowerProgress>>();

/// A reset that was asked for, with what it costs.
struct TowerReset {
    FloorId floor{};
    double price{};
};

/// What the tower holds from entering it to entering it again: the last visit stays once the player has left, and the
/// next one ends it, taking over what it still waits for. Replies about a floor are booked in it by what it asked for;
/// before any visit they are dropped.
struct TowerVisit {
    /// The last floor that the server let the player onto.
    std::optional<FloorEntered> towerInfo;
    /// The highest floor passed, raised as the next one is cleared.
    FloorId passMaxFloor_idx = NO_FLOOR;
    /// Where the pending enter request leads.
    FloorId enterNextFloor = NO_FLOOR;
    /// The first clearer of the floor shown; nothing for none.
    std::optional<FloorStatue> statue;

    // An entry asked again after its time-out is answered twice, and neither answer names its floor: each is the
    // floor of its own request. `NO_FLOOR` for one of the visit before, whose answer shows nothing.
    PendingRequestQueue<FloorId> entering, statueQuery;
    // An attack, a purchase or a reset sent again after its time-out is answered twice, and each answer is a fight
    // fought or gold spent: each is booked by its own answer.
    PendingRequestQueue<Packet_C2S_TowerAtkNpc> attack;
    /// The floor whose box was asked for: a box opened again after its time-out is answered twice.
    PendingRequestQueue<FloorId> box;
    /// The price of an attack.
    PendingRequestQueue<double> purchase;
    PendingRequestQueue<TowerReset> reset;
    /// One at a time, with no queue: the answer names its own floor and enemy and opens their strategies, and a second
    /// answer to one asked again would open them a second time.
    PendingRequest<Packet_C2S_TowerQueryStrategy> strategy;

    /// The floor shown, once one has been entered.
    std::optional<FloorId> floorShown() const;
    EnemyIndex lastBeaten() const { return towerInfo ? towerInfo->npc_idx : NONE_BEATEN; }
};

inline auto& towerVisit = roleStore<std::optional<TowerVisit>>();

/// A hang-up as it was started: it counts down and sums up from this, whatever the panel shows meanwhile.
struct TowerSweep {
    Packet_C2S_TowerHangUpStart order;
    int attacks{};
    /// Less one for each attack that the server reports.
    int attacksLeft{};
    /// The gold for its resets, as estimated when it was started.
    double gold{};
    Countdown timeLeft;
    /// An acceleration was asked for: the next reward notice sums up the rest.
    bool accelerating = false;
    /// Stopped before its start was answered: that answer, however late, starts nothing.
    bool stopped = false;
};

/// What one reward notice of a hang-up brought.
struct SweepGains {
    int money{}, exp{};
    std::vector<SweepItem> items;
};

struct TowerHangUp {
    /// A start sent again after its time-out is refused once the first runs: the countdown is the first one's. A
    /// start that a stop overtook stays here, stopped, so that its answer is not taken for that of one sent since.
    PendingRequestQueue<TowerSweep> starting;
    std::optional<TowerSweep> running;
    /// The last one started, kept once it stops: the notice of an attack fought as it stopped still clears the floor
    /// shown.
    std::optional<Packet_C2S_TowerHangUpStart> lastOrder;
    /// Its cost. The server answers each acceleration, a refusal too: one sent again after its time-out is answered
    /// after it, and the answer that finishes the hang-up may be the second.
    PendingRequestQueue<double> acceleration;
    /// The latest reward notice's, running or not.
    SweepGains gained;
};

inline auto& towerHangUp = roleStore<TowerHangUp>();

/// The progress, the floor shown or its enemies have changed.
inline Signal<> towerChanged;
/// A stone from the bag has added to the attacks: the floor rewrites its count alone, the buy button keeps its state.
inline Signal<> towerStoneUsed;
/// The server has answered the query of the progress.
inline Signal<> towerProgressAnswered;
/// The server let the player onto a floor: it is built anew.
inline Signal<> towerFloorEntered;
/// The server kept the player off a floor asked for: the floor shown stays.
inline Signal<> towerFloorRefused;
/// The statue of the floor shown has been answered.
inline Signal<> towerStatueChanged;
/// A fight of the player's to play; whether the playback offers to close by itself.
inline Signal<ReportID, bool> towerFightReady;
/// The enemies of the floor shown stand again.
inline Signal<> towerFloorReset;
/// Who has beaten the enemy asked about, and its name.
inline Signal<const Packet_S2C_TowerFloorQueryStrategy&> towerStrategyArrived;
/// A hang-up has started, stopped or moved on.
inline Signal<> towerSweepChanged;
/// A reward notice of a hang-up has come: its gains are booked.
inline Signal<> towerSweepRewarded;
/// The answer to opening the box of the floor shown; an answer to nothing, or about a floor left since, is not told.
inline Signal<TowerBoxResult> towerBoxOpened;
/// Another player has come onto the floor shown, or left it.
inline Signal<const Packet_S2C_TowerFloorLoginNtf&> towerVisitorCame;
inline Signal<const Packet_S2C_TowerFloorLogoutNtf&> towerVisitorLeft;

/// Asks for the floor and its statue, which the floor scene shows when they come.
void enterTowerFloor(FloorId floor);
/// The highest floor passed, whether a visit holds it or the progress. `NO_FLOOR` before the progress has come.
FloorId highestTowerFloorPassed();
/// Begins a visit on that floor, or on the first one not passed yet, as the player enters the tower: the visit before
/// ends, putting the highest floor passed back into the progress. The floor to show is the one returned, whose enter
/// and statue requests now wait for `sendTowerFloorEntry`; `NO_FLOOR`, and nothing begun, before the progress has come.
FloorId beginTowerVisit(std::optional<FloorNumber> number);
/// Sends the requests for the floor and its statue that a visit waits for.
void sendTowerFloorEntry(FloorId floor);

/// What a hang-up of those choices would take. Floors are numbers, as the player picks them.
struct SweepEstimate {
    int attacks{};
    /// For the resets between repeated runs.
    double gold{};

    int seconds() const { return attacks * SECONDS_PER_SWEPT_ATTACK; }
};

SweepEstimate estimateSweep(SweepKind kind, FloorNumber start, FloorNumber end, int times);

/// Stops the running hang-up, if any, and asks for the progress that it left.
void stopTowerSweep();
/// Asks to finish the running sweep at once for `cost` gold: its next reward notice sums up the rest. False, and
/// nothing is sent, with no sweep running or while another acceleration waits.
bool accelerateTowerSweep(double cost);
/// The next reward notice is one attack again, whatever acceleration waits; that acceleration's answer is still booked.
void dropTowerAcceleration();

}  // namespace ink
