/*
 * Reads and edits a role's progress through the sect trials. Most of the progress functions find
 * the record in `g_sectsInfo` that matches the selected sect and difficulty, then compare its
 * floor and guardian index with the guardians that the sect table lists there. The setters change
 * that record in place and emit nothing, so a caller has to raise `sectsProgressChanged` itself.
 * Beside this, the code counts first-pass queries as they are sent or abandoned, and words the
 * chat line of a first pass.
 */
#include "game/state/SectStore.h"

#include <algorithm>
#include <utility>

#include "game/formulas/Colors.h"
#include "game/formulas/sects.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_sects.h"

namespace ink {
namespace {

// The pointer leads into the vector itself, so it is good only until `g_sectsInfo` is replaced or
// grows, as it does in `addSects`.
RolePassInfo* recordOf(int sectId, int difficulty) {
    const auto found = std::ranges::find_if(
        g_sectsInfo, [&](const RolePassInfo& info) { return info.sect_id == sectId && info.difficulty == difficulty; });
    return found == g_sectsInfo.end() ? nullptr : &*found;
}

RolePassInfo* selectedToChange() {
    return recordOf(g_sectSelection.currentSelectedIndex, g_sectSelection.currentDiffculty);
}

// 0 when the table lacks the sect, the floor or the difficulty, as `sectFloorNpcs` then returns an
// empty list.
int floorNpcCount(int sectId, int floorId, int difficulty) {
    return static_cast<int>(sectFloorNpcs(sectId, floorId, difficulty).size());
}

}  // namespace

namespace SectProgress {

const RolePassInfo* selectedRecord() {
    return selectedToChange();
}

int getCurrentNpcIndex() {
    const RolePassInfo* record = selectedRecord();
    return record ? record->npc_idx : 0;
}

// Floors count from 1, so a selection without a record reads as floor 1, while its guardian index
// reads as 0.
int getCurrentFloorId() {
    const RolePassInfo* record = selectedRecord();
    return record ? record->floor_id : 1;
}

bool isEntered() {
    return getCurrentNpcIndex() >= 1;
}

bool isTaskPass() {
    // Any record of the selection that has cleared its floor counts.
    return std::ranges::any_of(g_sectsInfo, [](const RolePassInfo& info) {
        return info.sect_id == g_sectSelection.currentSelectedIndex &&
               info.difficulty == g_sectSelection.currentDiffculty &&
               info.npc_idx == floorNpcCount(info.sect_id, info.floor_id, info.difficulty);
    });
}

// On a floor of five guardians this holds at index 4 only; at 5 `isTaskPass` holds instead.
bool isTaskPrePass() {
    const RolePassInfo* record = selectedRecord();
    return record && record->npc_idx == floorNpcCount(record->sect_id, record->floor_id, record->difficulty) - 1;
}

// `reset` and `addSects` write these same values, so this alone does not tell a passed sect from
// an unbegun one. Without a record it is false.
bool isAllFloorPass() {
    return std::ranges::any_of(g_sectsInfo, [](const RolePassInfo& info) {
        return info.sect_id == g_sectSelection.currentSelectedIndex &&
               info.difficulty == g_sectSelection.currentDiffculty && info.floor_id == 1 && info.npc_idx == 0;
    });
}

// The field reads the other way round from its name: 0 stands for a reward still due.
bool isRewardHave() {
    const RolePassInfo* record = selectedRecord();
    return record && record->has_reward == 0;
}

bool isTheTaskPass(int sectId, int difficulty) {
    const RolePassInfo* record = recordOf(sectId, difficulty);
    return record && record->passed == 1;
}

bool canEnterTheSects(int sectId) {
    const SectConfig* sect = g_sectsConfig->list.find(sectId);
    // Without a row in the table there is no level to check, so only sect 1 stays open.
    if (!sect) return sectId == 1;
    return canChooseSect(*sect, g_leadHero.level, isTheTaskPass(sectId - 1, SECT_NORMAL));
}

// Relies on the ids running from 1 to the size of the list. A closed sect does not end the search,
// and the result is never below 1.
int getMaxSects() {
    int highest = 1;
    for (int id = 1; id <= g_sectsConfig->list.size(); ++id) {
        if (canEnterTheSects(id)) highest = id;
    }
    return highest;
}

// `has_reward` is left as it was, so resetting a run does not make a claimed reward due again.
void reset(int sectId, int difficulty) {
    RolePassInfo* record = recordOf(sectId, difficulty);
    if (!record) return;
    record->floor_id = 1;
    record->npc_idx = 0;
    record->passed = 0;
}

bool canEnter() {
    const int sectId = g_sectSelection.currentSelectedIndex;
    return sectId == 1 || isTheTaskPass(sectId - 1, g_sectSelection.currentDiffculty);
}

bool isExit() {
    return selectedRecord() != nullptr;
}

void setFloor(int floorId) {
    if (RolePassInfo* record = selectedToChange()) record->floor_id = floorId;
}

void setNpc(int npcIndex) {
    if (RolePassInfo* record = selectedToChange()) record->npc_idx = npcIndex;
}

void addNpc() {
    if (RolePassInfo* record = selectedToChange()) ++record->npc_idx;
}

// Call it only while `isExit` is false: it does not look for an existing record, and `recordOf`
// would go on finding the older one.
void addSects() {
    g_sectsInfo.push_back({.sect_id = g_sectSelection.currentSelectedIndex,
                           .floor_id = 1,
                           .difficulty = static_cast<std::int8_t>(g_sectSelection.currentDiffculty)});
}

}  // namespace SectProgress

void querySectFirstPass(int sectId, int difficulty) {
    ++g_sectsFirstPass.waiting;
    send(Packet_C2S_Sects_Query_Firstpass{sectId, static_cast<std::int8_t>(difficulty)});
}

// Adds to the count, as answers to an earlier screen may still be due: with 1 forgotten and 2
// waiting, it leaves 3 forgotten and 0 waiting.
void forgetSectFirstPassQueries() {
    g_sectsFirstPass.forgotten += std::exchange(g_sectsFirstPass.waiting, 0);
}

std::string sectDifficultyName(int difficulty) {
    return commonText(difficulty == SECT_HARD ? "sects.label.hard" : "sects.label.normal");
}

std::optional<Markup> sectFirstPassLine(const Packet_S2C_Sects_Firstpass_Ntf& notice) {
    const SectsFirstPassInfo& info = notice.info;
    const SectConfig* sect = g_sectsConfig->list.find(info.sect_id);
    if (!sect) return std::nullopt;
    // Every ten inner-force levels make a tier of colour; beyond the fourth, and below the first, the name is orange.
    constexpr int LEVELS_PER_TIER = 10, TOP_TIER = 4;
    // Level 25 gives tier 2, and 40 or 75 both give 4. Levels below 0 are caught first because
    // integer division rounds toward zero: -5 / 10 would give tier 0.
    const int tier = info.if_lvl < 0 ? TOP_TIER : std::min(info.if_lvl / LEVELS_PER_TIER, TOP_TIER);
    const Markup name = colored(Markup(info.name), ItemColorList.at(tier));
    const std::string difficulty = sectDifficultyName(info.difficulty);
    switch (notice.fir_type) {
        case SectsFirstPassKind::Sect: return markupText("SECTS_7_1", name, sect->name, difficulty);
        // The broadcast's wording counts its places from 1.
        case SectsFirstPassKind::Broadcast: return markupText("sects.label.guangbo", "", name, sect->name, difficulty);
    }
    return std::nullopt;
}

// The pointers lead into `g_sectsConfig`, so they must not outlive the loaded table.
std::vector<const SectNpc*> sectFloorNpcs(int sectId, int floorId, int difficulty) {
    std::vector<const SectNpc*> npcs;
    const SectConfig* sect = g_sectsConfig->list.find(sectId);
    const SectFloor* floor = sect ? sect->scene.find(floorId) : nullptr;
    const auto* listed = floor ? floor->npcs.find(difficulty) : nullptr;
    if (!listed) return npcs;
    for (const auto& [id, npc] : *listed) npcs.push_back(&npc);
    return npcs;
}

}  // namespace ink
