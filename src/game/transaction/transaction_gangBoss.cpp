/*
 * Books the answers to the player's own boss contributions and calls, and the news of those made
 * in the gang. The two replies count only while a request of the player waits, and they alone
 * touch the purse and the player's points. The two updates need no request: they set the boss's
 * score and write the gang's chat lines. Wherever the stored figures change, a Boss change is
 * emitted for the views.
 */
#include <algorithm>
#include <optional>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/GangBoss.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

using enum GangResult;

// The score_type of a contribution paid in gold; any other value is treated as one paid in money.
constexpr std::int8_t GOLD_CONTRIBUTION = 2;

void bossesChanged() {
    gangChanged.emit({.kind = GangChange::Kind::Boss, .gangId = g_leadHero.iGangId});
}

/// The boss's name in brackets, as the chat lines give it; the brackets alone for a boss that is not configured.
std::string bracketedName(int bossId) {
    const auto bosses = callableGangBosses();
    const CallableBoss* boss = findCallableBoss(bosses, bossId);
    return inBrackets(boss ? boss->name : std::string{});
}

/// A line of the gang channel from nobody, whose names are plain values that the markup escapes.
void postBossLine(const Markup& text) {
    chatMsgNTF(
        {.channel_id = ChatChannel::Gang, .is_html = true, .sender_type = ChatSender::Nobody, .message = text.str()});
}

void transaction_GangBossScore(const Packet_s2c_GangBossScore& reply) {
    // Taken before the result is looked at, so that a refusal ends the wait too.
    if (!gangRequests.bossScore.take()) return;
    if (reply.result == GANG_ERR_BOSS_NO_MONEY) return raiseTip("common.label.notEnoughMoney");
    if (reply.result != GANG_OK) return;
    if (reply.gold > 0) spendGold(reply.gold);
    if (reply.money > 0) spendMoney(reply.money);
    // The purse is charged even when the own gang's record is absent; only the points need it.
    if (GangRecord* own = ownGang()) own->iCurContris += reply.add_contris;
    // A gold contribution counts too.
    if (gangBossInfo) ++gangBossInfo->used_times;
    bossesChanged();
}

void transaction_GangBossCall(const Packet_s2c_GangBossCall& reply) {
    const std::optional<BossCall> called = gangBossWait.call.take();
    if (!called) return;
    if (reply.cResult == GANG_ERR_BOSS_EXIST) return raiseTip("callboss.label.callFail");
    if (reply.cResult == GANG_ERR_BOSS_REWARD_EXIST) return raiseTip("callboss.label.callFailReward");
    // The boss and the asker come from the stored request, as only the result is read from the
    // reply.
    if (reply.cResult == GANG_OK) gangBossCalled.emit(called->bossId, called->asker);
}

void transaction_GangBossScoreUpdate(const Packet_s2c_GangBossScoreUpdate& news) {
    const auto bosses = callableGangBosses();
    if (GangBossScore* boss = shownGangBoss(news.boss_id, bosses)) {
        // The news carries the new total, not a gain, and it is capped at the need: 1040 of 1000
        // is stored as 1000.
        boss->score = std::min(news.score, findCallableBoss(bosses, news.boss_id)->need_score);
        bossesChanged();
    }
    const bool mine = news.scorer == g_leadHero.rolename;
    if (news.score_type == GOLD_CONTRIBUTION) {
        // Only gold contributions are told in the chat; one paid in money gives just its
        // contributor a tip.
        postBossLine(markupText("callboss.label.chatXiubu", news.scorer, g_goldconfig.at(GOLD_BOSS_CONTRIBUTION_PRICE),
                                bracketedName(news.boss_id)));
        if (mine) raiseTip("CALL_BOSS_17", GOLD_BOSS_CONTRIBUTION_POINTS);
    } else if (mine) {
        raiseTip("CALL_BOSS_17", MONEY_BOSS_CONTRIBUTION_POINTS);
    }
}

void transaction_GangBossCallUpdate(const Packet_s2c_GangBossCallUpdate& news) {
    if (GangBossScore* boss = shownGangBoss(news.boss_id, callableGangBosses())) {
        // A call uses up the score, so collecting begins again from zero.
        boss->score = 0;
        bossesChanged();
    }
    // Posted even when the boss is not among those shown.
    postBossLine(markupText("callboss.label.chatCall", "", news.caller, bracketedName(news.boss_id)));
}

// The channel is ignored, since the line goes to the gang channel in any case.
void scoreBroadcast(const Packet_s2c_GangBossScoreUpdate& news, ChatChannel) {
    transaction_GangBossScoreUpdate(news);
}

void callBroadcast(const Packet_s2c_GangBossCallUpdate& news, ChatChannel) {
    transaction_GangBossCallUpdate(news);
}

// The two updates are listed here as packets and below as broadcasts, so both routes end in the
// same booking.
const Handlers handlers{transaction_GangBossScore, transaction_GangBossCall, transaction_GangBossScoreUpdate,
                        transaction_GangBossCallUpdate};
const BroadcastHandlers broadcasts{scoreBroadcast, callBroadcast};

}  // namespace
}  // namespace ink
