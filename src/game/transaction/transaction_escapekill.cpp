// The escape kill's event state follows the server whether or not its map is open, and so does the field of who is on
// the map; the map follows the field's signals.
#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/state/Activeness.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/EscapeKillStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/tables/xml_escapeKill.h"

namespace ink {
namespace {

constexpr int SECONDS_A_MINUTE = 60;

void enterPhase(int state, std::int64_t countDown) {
    g_escapeKill = EventCountdown{.state = state, .count_down = Countdown::startingNow(countDown)};
}

const EscapeStateTexts* phaseTexts(int state) {
    return g_escapeConfig->text.states.find(state);
}

/// "20~34": the levels of a map of the event; empty for a map that the table lacks.
std::string levelBand(int sceneId) {
    const EscapeLevelBand* band = g_escapeConfig->scene.find(sceneId);
    return band ? fmt::format("{}~{}", band->min_lvl, band->max_lvl) : std::string();
}

void transaction_EscapeKillQueryResult(const Packet_S2C_EscapeKillQueryResult& reply) {
    enterPhase(reply.state, reply.count_down);
    updateBtnAction(BTN_ESCAPEKILL, functionIsOpen(GameFunction::EscapeKill) && reply.state == ESCAPE_KILL_READY);
    escapeKillChanged.emit();
}

/// The login's query is answered before the current task, which tells whether the function is open: until then the
/// dot stays off, and the task's arrival lights it by the query's rule. It never puts out a dot that a notice lit.
void lightTheDotOnceKnown() {
    if (g_escapeKill && g_escapeKill->state == ESCAPE_KILL_READY && functionIsOpen(GameFunction::EscapeKill))
        updateBtnAction(BTN_ESCAPEKILL, true);
}

[[maybe_unused]] const bool functionsKnown = (taskPositionLoaded.connect(Owner::forever(), lightTheDotOnceKnown), true);

void transaction_EscapeKillReadyNtf(const Packet_S2C_EscapeKillReadyNtf& notice) {
    enterPhase(ESCAPE_KILL_READY, notice.count_down);
    updateBtnCDState();
    updateBtnAction(BTN_ESCAPEKILL, true);
    if (const EscapeStateTexts* texts = phaseTexts(ESCAPE_KILL_READY)) {
        raiseTipText(texts->value);
        postNotice(ChatChannel::CC_SYSTEM, Markup(texts->value));
        const std::int32_t left = std::max(notice.count_down, 0);
        raiseTipText(fillPlaceholders(texts->tips, {left / SECONDS_A_MINUTE, left % SECONDS_A_MINUTE}));
    }
    escapeKillChanged.emit();
}

void transaction_EscapeKillStartNtf(const Packet_S2C_EscapeKillStartNtf& notice) {
    enterPhase(ESCAPE_KILL_RUNNING, notice.count_down);
    updateBtnAction(BTN_ESCAPEKILL, false);
    escapeKillChanged.emit();
}

/// Each map's end comes with its survivor, and each posts its own line.
void transaction_EscapeKillEndNtf(const Packet_S2C_EscapeKillEndNtf& notice) {
    enterPhase(ESCAPE_KILL_ENDED, 0);
    updateBtnAction(BTN_ESCAPEKILL, false);
    if (const EscapeStateTexts* texts = phaseTexts(ESCAPE_KILL_ENDED)) {
        const Markup survivor = colored(Markup(notice.name), colorByInnerLevel(notice.if_lvl));
        const Markup line = Markup::trusted(
            fillPlaceholders(Markup(texts->value).str(), {Markup(levelBand(notice.scene_id)).str(), survivor.str()}));
        postPlayerNotice(line, notice.if_lvl, notice.innerForceRound);
    }
    escapeKillChanged.emit();
}

/// Only a join that the player asked for opens the map, and only then is the key taken from the bag.
void transaction_EscapeKillJoinResult(const Packet_S2C_EscapeKillJoinResult& reply) {
    if (!g_escapeKillRequests.join.take()) return;
    if (reply.result != EscapeJoinResult::JOIN_OK) return escapeKillRefused.emit(reply.result);
    Activeness::finishTask(Deed::EscapeKill);
    setCurrentItemCountByModelId(g_escapeConfig->config.con_entry_key, -1);
    g_escapeKillField = {};
    for (const EscapeKillPlayerInfo& player : reply.player) g_escapeKillField.players[player.role_id] = {player};
    escapeKillJoined.emit(reply);
}

void transaction_EscapeKillJoinNtf(const Packet_S2C_EscapeKillJoinNtf& notice) {
    g_escapeKillField.players[notice.player.role_id] = {notice.player};
    escapeKillArrived.emit(notice.player);
}

/// The player's own departure empties the field.
void transaction_EscapeKillLeaveNtf(const Packet_S2C_EscapeKillLeaveNtf& notice) {
    if (notice.role_id == g_leadHero.roleid) {
        g_escapeKillField = {};
    } else {
        g_escapeKillField.players.erase(notice.role_id);
    }
    escapeKillLeft.emit(notice.role_id);
}

/// Both sides stand where the fight left them; one left with no life is off the field.
void transaction_EscapeKillFightNtf(const Packet_S2C_EscapeKillFightNtf& notice) {
    if (notice.result == EscapeFightResult::FIGHT_SUC) {
        for (const EscapeFighter* side : {&notice.atker, &notice.target}) {
            const auto found = g_escapeKillField.players.find(side->id);
            if (found == g_escapeKillField.players.end()) continue;
            if (side->life_percent <= 0) {
                g_escapeKillField.players.erase(found);
                continue;
            }
            EscapeKillPresence& presence = found->second;
            presence.iflvl = side->iflvl;
            presence.player.x = presence.player.dst_x = side->x;
            presence.player.y = presence.player.dst_y = side->y;
            presence.player.hp_percent = side->life_percent;
        }
    }
    escapeKillFought.emit(notice);
}

void transaction_EscapeKillCountNtf(const Packet_S2C_EscapeKillCountNtf& notice) {
    escapeKillStreak.emit(notice);
}

/// The killer's money is booked whether or not the map is open.
void transaction_EscapeKillFirstBloodNtf(const Packet_S2C_EscapeKillFirstBloodNtf& notice) {
    if (notice.role_id == g_leadHero.roleid) {
        g_leadHero.money += notice.reward_money;
        updateTotalMoney();
    }
    g_escapeKillField.firstBlood = notice;
    escapeKillFirstBlood.emit();
}

/// The reward's money reaches the purse at once, and is told only by the map that shows the reward: one that comes
/// once the player has left the map, as a leave during the fight brings it, tells nothing over where he went. Its
/// items come with the bag's own notices.
void transaction_EscapeKillRewardNtf(const Packet_S2C_EscapeKillRewardNtf& notice) {
    bookRewardData({.money = double(notice.money)});
    g_escapeKillField.reward = notice;
    escapeKillRewarded.emit();
}

void transaction_EscapeKillRemindNtf(const Packet_S2C_EscapeKillRemindNtf&) {
    raiseTipText(g_escapeConfig->text.enter_before);
}

const Handlers handlers{
    transaction_EscapeKillQueryResult,   transaction_EscapeKillReadyNtf,   transaction_EscapeKillStartNtf,
    transaction_EscapeKillEndNtf,        transaction_EscapeKillJoinResult, transaction_EscapeKillJoinNtf,
    transaction_EscapeKillLeaveNtf,      transaction_EscapeKillFightNtf,   transaction_EscapeKillCountNtf,
    transaction_EscapeKillFirstBloodNtf, transaction_EscapeKillRewardNtf,  transaction_EscapeKillRemindNtf};

}  // namespace
}  // namespace ink
