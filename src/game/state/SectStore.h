#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_scene.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Store.h"
#include "game/tables/xml_sects.h"
#include "platform/base/Signal.h"

namespace ink {

/// The role's progress in each sect and difficulty, in the order received; the server replaces it whole.
inline auto& g_sectsInfo = roleStore<std::vector<RolePassInfo>>();

/// The sect and difficulty the player has chosen, and the floor that is shown or about to be entered.
struct SectSelection {
    int currentSelectedIndex = 1;
    int currentDiffculty = 1;
    int currentFloorId = 1;
    /// The sect that the hang-up screen sweeps; it stays from one opening to the next.
    int hangUpSect = 1;
};
inline auto& g_sectSelection = loginStore<SectSelection>();

/// The difficulty the hang-up works with. It lasts until the app closes.
inline auto& g_sectCurrentHard = runStore<int>(1);

/// The progress list has been replaced, or one sect's run reset.
inline Signal<> sectsProgressChanged;

/// The first to pass a sect, as the last answer to the trials screen's query told.
struct SectsFirstPassState {
    std::optional<SectsFirstPassInfo> info;
    /// Queries sent and not yet answered; an answer that nobody waits for is dropped.
    int waiting = 0;
    /// Queries of a trials screen since closed, whose answers come first and are dropped.
    int forgotten = 0;
};
inline auto& g_sectsFirstPass = roleStore<SectsFirstPassState>();
inline Signal<> sectsFirstPassChanged;

/// Asks who passed the sect first at the difficulty.
void querySectFirstPass(int sectId, int difficulty);
/// The trials screen has closed: the answers to its queries change nothing.
void forgetSectFirstPassQueries();

/// The name of a difficulty, normal or hard.
std::string sectDifficultyName(int difficulty);

/// The chat line of a first pass that somebody has made; nothing for a sect without a row or another kind.
std::optional<Markup> sectFirstPassLine(const Packet_S2C_Sects_Firstpass_Ntf& notice);

/// The rules of progress over `g_sectsInfo`. All but `isTheTaskPass` and `canEnterTheSects` read the record of the
/// selected sect and difficulty; without one, a run stands at its start. Nothing here moves a run on by itself: the
/// server's list replaces the records after every fight, and only a confirmed reset changes one in place; the setters
/// below are for a run kept by hand, which no screen does.
namespace SectProgress {

const RolePassInfo* selectedRecord();
int getCurrentNpcIndex();
int getCurrentFloorId();
/// A run is under way, and its entry paid.
bool isEntered();
/// The floor reached is cleared.
bool isTaskPass();
/// The floor reached has one guardian left.
bool isTaskPrePass();
/// The run stands at its start; right after a won fight, the sect has just been passed.
bool isAllFloorPass();
/// The pass reward is still to be claimed.
bool isRewardHave();
bool isTheTaskPass(int sectId, int difficulty);
/// The first sect is always open; a later one once the one before is passed in normal mode and the role has its level.
bool canEnterTheSects(int sectId);
/// The highest open sect.
int getMaxSects();
/// A confirmed reset of one sect's run at a difficulty: its record goes back to the start, unpassed. It takes the sect
/// and difficulty that the reset was asked for, not the selection, which the player may have changed on the trials
/// screen while the answer was on its way.
void reset(int sectId, int difficulty);

/// The first sect is always open; a later one once the one before is passed at the selected difficulty, whatever the
/// level.
bool canEnter();
/// The selection has a record.
bool isExit();
/// The selected record's floor and guardian, each left alone without a record.
void setFloor(int floorId);
void setNpc(int npcIndex);
/// One more guardian of the floor beaten.
void addNpc();
/// A record for the selection at its start, unpassed and its reward due.
void addSects();

}  // namespace SectProgress

/// The guardians of a floor at a difficulty, in the order of the sect's table; none for a floor it lacks.
std::vector<const SectNpc*> sectFloorNpcs(int sectId, int floorId, int difficulty);

}  // namespace ink
