/*
 * Keeps the set of functions that count as open for the role and, when progress opens another,
 * updates its button, sends the query that some of them need and emits the announcement.
 * `initFuncIsOpened` fills the set silently from the configuration, and `checkFunctionIsOpen`
 * later compares against it. The filling must come first, or functions that were open long ago
 * would be announced as new.
 */
#include "game/state/FunctionOpening.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/protocol/protocol_c2s_openserverreward.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/state/TaskBoards.h"

namespace ink {
namespace {

// In the order of announcing.
constexpr FunctionAnnouncement ANNOUNCEMENTS[] = {
    {GameFunction::Tower, "Tower", "UI/HD019_1.png", BTN_TOWER},
    {GameFunction::Rank, "Rank", "UI/HD022_1.png", BTN_RANK},
    {GameFunction::LoginReward, "LoginReward", "UI/HD015_1.png", BTN_LOGINREWARD},
    {GameFunction::EscapeKill, "EscapeKill", "UI/HD005_1.png", BTN_ESCAPEKILL},
    {GameFunction::Torrent, "Torrent", "UI/HD021_1.png", BTN_DRIFTWAR},
    {GameFunction::Mine, "Mine", "UI/HD010_1.png", BTN_DIG},
    {GameFunction::Intruder, "Intruder", "UI/HD006_1.png", BTN_INTRUDER},
    {GameFunction::Race, "Race", "UI/HD007_1.png", BTN_ARENA},
    {GameFunction::Fossick, "Fossick", "UI/HD008_1.png", BTN_HUNT},
    {GameFunction::Challenge, "Challenge", "UI/HD009_1.png", BTN_CHALLENGE},
    {GameFunction::Pet, "Pet", "UI/ui_4_46_1.png", MenuSlot::Pet},
    {GameFunction::Book, "Book", "UI/ui_4_9_1.png", MenuSlot::BookHouse},
    {GameFunction::HeartMethod, "HeartMethod", "UI/ui_4_47_1.png", MenuSlot::HeartMethod},
    {GameFunction::MountainVillaMain, "MountainVillaMain", "UI/ui_4_10_1.png", MenuSlot::Estate},
    {GameFunction::Faction, "Faction", "UI/ui_4_11_1.png", MenuSlot::Gang},
    {GameFunction::InnerForce, "InnerForce", "UI/ui_4_45_1.png", MenuSlot::InnerForce},
    {GameFunction::Equip, "Equip", "UI/ui_4_42_1.png", MenuSlot::Strengthen},
    {GameFunction::League, "League", "UI/HD038_2.png", {}},
    {GameFunction::TeamCopy, "TeamCopy", "UI/HD025_1.png", BTN_CHALLENGECOPY},
    {GameFunction::SectsSelect, "SectsSelect", "UI/HD026_1.png", BTN_SECTS},
    {GameFunction::Brisk, "Brisk", "UI/HD031_1.png", BTN_ACTIVENESS},
    {GameFunction::Travel, "Travel", "UI/HD030_1.png", BTN_TRAVEL},
    {GameFunction::MineBattle, "MineBattle", "UI/HD034_1.png", BTN_MINBATTLE},
    {GameFunction::OpenServerReward, nullptr, nullptr, BTN_OPENSERVERREWARD},
    {GameFunction::Pub, "Pub", "UI/ui_4_263_1.png", MenuSlot::Tavern},
    {GameFunction::GodWeapon, "GodWeapon", "UI/HD040_1.png", BTN_MAGICARMS},
};

// The daily board is asked for at these, which the shipped triggers of the board itself meet at the same moment.
constexpr int DAILY_TASKS_LEVEL = 24;
constexpr QuestPosition DAILY_TASKS_FROM{15, 1};

// Both conditions must hold at once: at level 24 with the current task still before
// `DAILY_TASKS_FROM` nothing is sent, and a later check sends the query once that task is reached.
// The flag then stops every further check.
void openDailyTasksIfDue() {
    const bool isDue =
        g_leadHero.level >= DAILY_TASKS_LEVEL && currentTask.position().isAtOrAfterTask(DAILY_TASKS_FROM);
    if (g_dailyTaskIsOpen || !isDue) return;
    g_dailyTaskIsOpen = true;
    send(Packet_c2s_DailyTask_Query{});
}

// Announces at most one function with a popup per call. If Tower and Rank open together, this call
// handles Tower and returns; Rank is not yet in the set, so the next call announces it.
void announceNextFunction() {
    for (const FunctionAnnouncement& row : ANNOUNCEMENTS) {
        // The order of the two tests matters: a closed function must not be inserted, or its
        // opening would later pass unnoticed. `second` is false for a function already in the set,
        // which skips it.
        if (!functionIsOpen(row.function) || !g_funcOpenList.insert(row.function).second) continue;

        // The queries and the button come before the return below, which would otherwise skip them
        // for a row with a popup.
        if (row.function == GameFunction::Tower) send(Packet_C2S_TowerQUERY{});
        if (row.function == GameFunction::OpenServerReward) send(Packet_C2S_OpenServerReward_status{});
        // Null for a row whose home is a `MenuSlot` or empty, as League's is; such a row only gets
        // its announcement.
        if (const auto* button = std::get_if<ActivityButton>(&row.home)) updateBtnAction(*button, true);
        // A row without text does not end the loop, so OpenServerReward and Pub can both be
        // handled in one call.
        if (row.textKey) return functionAnnounced.emit(row);
    }
}

}  // namespace

// Walks the configuration rather than the announcement table, so the set can also hold functions
// that have no row there.
void Task::initFuncIsOpened() {
    g_funcOpenList.clear();
    for (const auto& [function, config] : g_funcOpenConfig) {
        if (functionIsOpen(function)) g_funcOpenList.insert(function);
    }
}

void Task::checkFunctionIsOpen() {
    openDailyTasksIfDue();
    announceNextFunction();
    checkAllSubTask();
}

}  // namespace ink
