#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/GangWarStore.h"
#include "game/state/Notices.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/WarFieldStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_wrest.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// The wrest war's record follows the server whether or not its battlefield is open. A notice that comes before the
// first query's reply starts a record of its own.

WrestWarInfo& wrestWar() {
    if (!g_wrestWarInfo) g_wrestWarInfo.emplace();
    return *g_wrestWarInfo;
}

/// A record that replaces the held one: the battlefield as joined stays.
WrestWarInfo replacement(int state, std::int64_t countDown) {
    WrestWarInfo next;
    next.state = state;
    next.count_down = Countdown::startingNow(countDown);
    if (g_wrestWarInfo) next.joined = std::move(g_wrestWarInfo->joined);
    return next;
}

int secondsLeft() {
    return g_wrestWarInfo ? g_wrestWarInfo->count_down.left() : 0;
}

void post(const Markup& line) {
    postNotice(ChatChannel::Gang, line);
}

void markWar(bool on) {
    updateBtnAction(BTN_WRESTWAR, on);
}

// An answer to no application tells nothing. Once the wait gave up the player has gone on, even on the world map that
// applied: the answer is told no more over it, but wherever else he went, a success or a refusal; while he waits, a
// refusal is told only over the map that applied.
void transaction_WrestWarApplyResult(const Packet_S2C_WrestWarApplyResult& reply) {
    const bool waitedFor = wrestWarApplications.isWaiting();
    const std::optional<Asker> asked = wrestWarApplications.take();
    if (!asked) return;
    if (reply.result == 0) {
        if (waitedFor || !isStillOpen(*asked)) raiseTip("castelet.enter.tip5");
        return;
    }
    if (isToldFor(waitedFor, *asked)) raiseTip("common.label.unknowError");
}

void transaction_WrestWarApplyNtf(const Packet_S2C_WrestWarApplyNtf& notice) {
    WrestWarInfo& war = wrestWar();
    war.count_down = Countdown::startingNow(notice.count_down);
    war.state = WAR_APPLYING;
    markWar(true);
    post(markupText("NOTICE_CITY_WAR", secondsLeft() / 60));
    updateBtnCDState();
    gangWarsChanged.emit();
}

void transaction_WrestWarReadyNtf(const Packet_S2C_WrestWarReadyNtf& notice) {
    g_wrestWarInfo = replacement(WAR_READY, notice.count_down);
    markWar(true);
    post(markupText("castelet.fight.ready", "", dateFormate(secondsLeft())));
    gangWarsChanged.emit();
}

void transaction_WrestWarQueryResult(const Packet_S2C_WrestWarQueryResult& reply) {
    g_wrestWarInfo = replacement(reply.state, reply.count_down);
    markWar(reply.state >= WAR_APPLYING && reply.state <= WAR_FIGHTING);
    if (const int left = secondsLeft(); left > 0) {
        if (reply.state == WAR_APPLYING) post(markupText("BATTLE_FOR_CITY_11", left / 60, left % 60));
        if (reply.state == WAR_READY) post(markupText("castelet.fight.ready", "", dateFormate(left)));
        if (reply.state == WAR_FIGHTING) post(markupText("BATTLE_FOR_CITY_10"));
    }
    gangWarsChanged.emit();
}

void transaction_WrestWarJoinResult(const Packet_S2C_WrestWarJoinResult& reply) {
    // Refused or not, the answer is its own request's.
    wrestWarJoinAnswered = wrestWarJoins.take();
    if (!reply.snapshot) return;
    WrestWarInfo& war = wrestWar();
    war.state = reply.snapshot->state;
    war.count_down = Countdown::startingNow(reply.snapshot->count_down);
    war.joined = reply.snapshot;
    gangWarsChanged.emit();
}

void transaction_WrestWarStartNtf(const Packet_S2C_WrestWarStartNtf& notice) {
    WrestWarInfo& war = wrestWar();
    war.count_down = Countdown::startingNow(notice.count_down);
    war.state = WAR_FIGHTING;
    markWar(true);
    post(markupText("BATTLE_FOR_CITY_10"));
    raiseTip("castelet.fight.start");
    gangWarsChanged.emit();
}

void transaction_WrestWarEndNtf(const Packet_S2C_WrestWarEndNtf& notice) {
    WrestWarInfo next = replacement(WAR_ENDED, 0);
    next.result = notice.result;
    g_wrestWarInfo = std::move(next);
    markWar(false);
    post(markupText(notice.result == WarOutcome::Won ? "BATTLE_FOR_CITY_13" : "castelet.fight.failed"));
    if (notice.result == WarOutcome::Won) {
        // The stronghold is the gang's city now, with its tasks, whether or not the member watches the field: one away
        // from it belongs to the winning gang all the same.
        g_leadHero.gangCityID = WREST_STRONGHOLD_ID;
        send(Packet_C2S_CityTask_Query{});
    }
    gangWarsChanged.emit();
}

void transaction_WrestWarQueryRewardResult(const Packet_S2C_WrestWarQueryRewardResult& reply) {
    if (reply.result != WarRewardState::Waiting) return;
    g_wrestwar_reward = RewardBundle{.money = static_cast<double>(reply.money), .prestige = reply.prestige};
    updateBtnAction(BTN_WRESTWARREWARD, true);
}

void transaction_WrestWarRevRewardResult(const Packet_S2C_WrestWarRevRewardResult& reply) {
    const bool waitedFor = wrestWarRewardClaims.isWaiting();
    const std::optional<Asker> claim = wrestWarRewardClaims.take();
    // An answer to no claim grants nothing: the offered reward, its dot and the purse stay as they are.
    if (!claim) return;
    if (reply.result == WarClaimResult::Claimed) wrestWarRewardGranted.emit(*claim);
    // Claimed or refused, the reward on offer goes: the server tells of one still owed at the next login or war's end.
    g_wrestwar_reward.reset();
    updateBtnAction(BTN_WRESTWARREWARD, false);
    if (reply.result != WarClaimResult::Claimed) return;
    // A claim answered once the player gave up waiting is booked without a tip over the popup that claimed, still
    // open, and told once that popup has closed.
    const RewardData totals{.money = reply.money, .prestige = reply.prestige};
    if (waitedFor || !isStillOpen(*claim)) {
        updateTotalRewardData(totals);
    } else {
        bookTotalRewardData(totals);
    }
}

// The battlefield's own notices, which its scene shows.
void transaction_WrestWarJoinNtf(const Packet_S2C_WrestWarJoinNtf& notice) {
    bookWarFieldNotice(wrestField, wrestFieldChanged, notice);
}
void transaction_WrestWarExitNtf(const Packet_S2C_WrestWarExitNtf& notice) {
    bookWarFieldNotice(wrestField, wrestFieldChanged, notice);
}
void transaction_WrestWarNpcMoveNtf(const Packet_S2C_WrestWarNpcMoveNtf& notice) {
    bookWarFieldNotice(wrestField, wrestFieldChanged, notice);
}
void transaction_WrestWarFightNtf(const Packet_S2C_WrestWarFightNtf& notice) {
    bookWarFieldNotice(wrestField, wrestFieldChanged, notice);
}
void transaction_WrestWarRecoverNtf(const Packet_S2C_WrestWarRecoverNtf& notice) {
    bookWarFieldNotice(wrestField, wrestFieldChanged, notice);
}

const Handlers handlers{
    transaction_WrestWarApplyResult, transaction_WrestWarApplyNtf,          transaction_WrestWarReadyNtf,
    transaction_WrestWarQueryResult, transaction_WrestWarJoinResult,        transaction_WrestWarStartNtf,
    transaction_WrestWarEndNtf,      transaction_WrestWarQueryRewardResult, transaction_WrestWarRevRewardResult,
    transaction_WrestWarJoinNtf,     transaction_WrestWarExitNtf,           transaction_WrestWarNpcMoveNtf,
    transaction_WrestWarFightNtf,    transaction_WrestWarRecoverNtf};

}  // namespace
}  // namespace ink
