/*
 * Books the server's answers about the lead hero's inner force and announces them through signals.
 * Level, experience and round are taken from the reply into g_leadHero, while innerForce.times
 * holds the count that gold practices raise. A practice reply is booked only when practicesSent
 * holds a request for it; the other replies are not matched against a request. Where a handler
 * emits a signal, it does so after its writes, so listeners read the new values.
 */
#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/state/ChatBus.h"
#include "game/state/InnerForceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/MapCrowd.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void transaction_PracticeInnerForceResult(const Packet_S2C_PracticeInnerForceResult& reply) {
    // Booked only as the answer to a practice that was sent; the reply names its own kind and count.
    const bool waitedFor = practicesSent.isWaiting();
    // Taken after isWaiting() is read, so waitedFor tells how the wait stood when the reply came.
    const std::optional<PracticeAsked> asked = practicesSent.take();
    if (!asked || reply.ret != PracticeResult::Ok) return;

    // The gain is measured from the old experience, so the outcome must be built before g_leadHero
    // is overwritten below. A negative count becomes 0, and a practice without an asker is told in
    // any case.
    PracticeOutcome outcome{.kind = reply.prac_type,
                            .count = std::max(reply.prac_count, 0),
                            .crits = reply.crit_count,
                            .gain = static_cast<double>(reply.inner_force_exp) - g_leadHero.inner_force_exp,
                            .told = !asked->asker || isToldFor(waitedFor, *asked->asker)};
    g_leadHero.inner_force_exp = reply.inner_force_exp;
    if (reply.inner_force_lvl != g_leadHero.inner_force_lvl) {
        // Experience restarts with a level, so the plain difference can be negative. Going from 80
        // to 30 across a level that needs 100 gives -50 + 100 = 50. The old level is still needed
        // here and is replaced last.
        outcome.gain += getNeedInnerForceExperiencebyLevel(g_leadHero.inner_force_lvl, reply.inner_force_lvl);
        outcome.levelChanged = true;
        g_leadHero.inner_force_lvl = reply.inner_force_lvl;
    }

    if (reply.prac_type == PracticeKind::Pills) {
        // The pills used go in as a negative number: a count of 3 is passed as -3.
        setCurrentItemCountByModelId(INNER_FORCE_ITEM, saturatingDifference(0, outcome.count));
    } else if (reply.prac_type == PracticeKind::Gold) {
        // The reply carries no price: it is reckoned from the practices made before this one.
        spendGold(goldPracticeTotal(outcome.count));
        // The practice count is raised only after the price has been reckoned, or these practices
        // would count as earlier ones and shift their own price.
        updateTotalGold();
        innerForce.times += outcome.count;
    }
    innerForcePractised.emit(outcome);
}

void transaction_OpenInnerForceTriggerResult(const Packet_S2C_OpenInnerForceTriggerResult& reply) {
    g_leadHero.inner_force_lvl = reply.inner_force_lvl;
    g_leadHero.inner_force_exp = reply.inner_force_exp;
    innerForceChanged.emit(InnerForceEvent::Opened);
}

void transaction_ChangeToNextRoundResult(const Packet_S2C_ChangeToNextRoundResult& reply) {
    // A refusal, or an answer without the round's data, changes nothing and emits nothing.
    if (reply.result == NextRoundResult::Refused || !reply.round) return;
    g_leadHero.inner_force_round = reply.round->new_round;
    // The level is held to what the 16-bit field can take: 40000 is stored as 32767 and -1 as 0.
    g_leadHero.inner_force_lvl = static_cast<std::int16_t>(std::clamp<int>(reply.round->level, 0, INT16_MAX));
    g_leadHero.inner_force_exp = reply.round->experience;
    innerForceChanged.emit(InnerForceEvent::NewRound);
}

void transaction_InnerForceQuery(const Packet_S2C_InnerForceQuery& reply) {
    // The server's count replaces the local one, which practices paid in gold then raise by
    // themselves.
    innerForce.times = reply.count;
    innerForceChanged.emit(InnerForceEvent::CountArrived);
}

/// The chat tells of another player's round wherever the player is; a figure that bears the name follows it.
void transaction_BroadcastPlayerChangeRound(const Packet_S2C_BroadcastPlayerChangeRound& news) {
    // The text counts its placeholders from 1.
    const Markup text = markupText("chat.msg.changeRound", "",
                                   colored(news.name, colorByInnerLevel(news.innerForceLevel)), news.innerForceRound);
    // The two calls take their figures in opposite order: level then round here, round then level
    // below.
    postPlayerNotice(text, news.innerForceLevel, news.innerForceRound);
    bookInnerRound(news.name, news.innerForceRound, news.innerForceLevel);
}

const Handlers handlers{
    transaction_PracticeInnerForceResult,
    transaction_BroadcastPlayerChangeRound,
    transaction_OpenInnerForceTriggerResult,
    transaction_ChangeToNextRoundResult,
    transaction_InnerForceQuery,
};

}  // namespace
}  // namespace ink
