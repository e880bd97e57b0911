/*
 * Applies the mine battle's entry rules and turns its events into store changes, requests and chat
 * notices. A state notice sets the status and restarts the re-entry count; entering clears that
 * count and the last visit's boxes and players before asking for new ones, and leaving starts the
 * count again. Entry is refused unless the status is running and the count has run out.
 */
#include "game/state/MineBattleStore.h"

#include <utility>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/SceneStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_functionOpen.h"

namespace ink {

bool mineBattleIsRunning() {
    const auto& status = g_mineBattle_store.status;
    return status && status->result == MINEBATTLE_STATE_START;
}

int mineBattleRetryLeft() {
    return g_mineBattle_store.retry.left();
}

std::optional<std::string> mineBattleEntryRefusal() {
    if (!mineBattleIsRunning()) {
        // Only the text's first line is told. With no lines the result is an empty string, which
        // still refuses, unlike nullopt.
        const std::vector<std::string> lines = compomentsSepByString(commonText("MINE_BATTLE_2"), "<br>");
        return lines.empty() ? std::string() : lines.front();
    }
    if (const int left = mineBattleRetryLeft(); left > 0) return commonText("MINE_BATTLE_3", left);
    return std::nullopt;
}

std::string mineStartTimeText(int startSeconds) {
    const int minutes = startSeconds / 60, seconds = startSeconds % 60;
    // 125 seconds give 2 minutes and 5 seconds, 120 give minutes alone, and 0 or less leaves both
    // parts empty.
    return joinWords({minutes > 0 ? joinWords({minutes, commonText("APP_FZ")}) : "",
                      seconds > 0 ? joinWords({seconds, commonText("APP_S")}) : ""});
}

int mineBattleOutcome(int side, std::int32_t sideAScore, std::int32_t sideBScore) {
    constexpr int WON = 1, LOST = 2;
    if (sideAScore == sideBScore) return LOST;
    const bool firstCampLeads = sideAScore > sideBScore;
    // A side other than 1 counts as the second camp: at 3 to 5, side 2 compares false with false
    // and has won.
    return (side == 1) == firstCampLeads ? WON : LOST;
}

namespace {

template <typename Request>
Request mineBattleScene() {
    return {.scene_id = SCENE_MINE_BATTLE, .subscene_id = 0, .floor_id = 0, .difficulty = 0};
}

}  // namespace

void enterMineBattleRequest() {
    enterSubscene(mineBattleScene<Packet_C2S_Subscene_Enter>());
}

void leaveMineBattleRequest() {
    leaveScene(mineBattleScene<Packet_C2S_Scene_Leave>());
}

void bookMineBattleEntered() {
    auto& store = g_mineBattle_store;
    store.retry = {};
    store.leftWhileGathering = false;
    store.boxes.clear();
    store.players.clear();
    send(Packet_C2S_MineBattle_GetBattleInfo{});
    send(Packet_C2S_MineBattle_GetPlayersInfo{.charac_id = 0});
    send(Packet_C2S_MineBattle_GetMaterialsInfo{});
}

void bookMineBattleLeft() {
    auto& store = g_mineBattle_store;
    // Reading the flag also clears it, so one gathering left behind sends a single stop.
    if (std::exchange(store.leftWhileGathering, false)) send(Packet_C2S_MineBattle_Stop{});
    store.retry = Countdown::startingNow(MINE_BATTLE_REENTRY_SECONDS);
}

void bookMineBattleState(const MineBattleState& state) {
    auto& store = g_mineBattle_store;
    store.status = state;
    // The notice's count replaces whatever was counting down.
    store.retry = Countdown::startingNow(state.retryCD);

    if (state.result == MINEBATTLE_STATE_READY) {
        postNotice(ChatChannel::CC_SYSTEM, markupText("MINE_BATTLE_1", mineStartTimeText(state.start_time)));
    } else if (state.result == MINEBATTLE_STATE_START) {
        postNotice(ChatChannel::CC_SYSTEM, markupText("MINE_BATTLE_1_2"));
    }
    // A result outside this range is still stored and signalled, but leaves the button as it was.
    const bool known = state.result >= MINEBATTLE_STATE_READY && state.result <= MINEBATTLE_STATE_END;
    if (known && functionIsOpen(GameFunction::MineBattle)) {
        updateBtnAction(BTN_MINBATTLE, state.result == MINEBATTLE_STATE_START);
    }
    mineBattleStateChanged.emit();
}

}  // namespace ink
