/*
 * Books the server's answers about story instances and the hang-up runs through them. The gains of
 * hanging up gather in storyHangUp: a start zeroes its money and experience, the login and run
 * notices replace the record, and an acceleration adds to it. Answers to a start or an
 * acceleration are dropped when no request is on record. The completed instances and the login's
 * runs arrive in pages, so their handlers build up the stored lists over several calls.
 */
#include "game/formulas/instances.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/state/Activeness.h"
#include "game/state/InstanceStore.h"
#include "game/state/Progress.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

void transaction_SingleInstanceFightResult(const Packet_S2C_SingleInstanceFightResult& reply) {
    if (!bookStoryFight(reply.result)) return;
    // Stored before the signal, so that a listener can already read the report's id.
    storyFightReport = reply.report_id;
    storyFought.emit();
}

void transaction_InstanceNpcGuideResult(const Packet_S2C_InstanceNpcGuideResult& reply) {
    bookStoryStrategies(reply.players);
}

void transaction_HangUpResult(const Packet_S2C_HangUpResult& reply) {
    const std::optional<Asker> asker = hangUpStartsAsked.take();
    if (!asker) return;
    // Only a start that succeeded clears the gains, and restTime is left as it was. The result is
    // emitted either way, so the asker hears of a refusal too.
    if (reply.result == HangUpStart::Started) storyHangUp.money = storyHangUp.exp = 0;
    storyHangUpStarted.emit(reply.result, *asker);
}

void transaction_GetCompletedInstanceResult(const Packet_S2C_GetCompletedInstanceResult& page) {
    // The first page drops the old list and later pages add to it, so a first page handled late
    // would wipe those before it.
    if (page.header.isFirst()) completedInstance.clear();
    completedInstance.insert(page.list.begin(), page.list.end());
}

void transaction_HangUpLoginNtf(const Packet_S2C_HangUpLoginNtf& notice) {
    loginHangUpResult = notice.state;
    storyHangUp = {.money = notice.state.money, .exp = notice.state.exp, .restTime = notice.state.rest_time};
}

void transaction_HangUpNtf(const Packet_S2C_HangUpNtf& notice) {
    costStamina(notice.stamina);
    // Money and experience are the notice's own figures and overwrite the old ones; adding them
    // here would count earlier runs twice.
    storyHangUp = {.money = notice.money, .exp = notice.exp, .restTime = notice.rest_time};
    storyHangUpRan.emit();
}

// An acceleration is booked by the request that it answers: one that nobody sent spends no gold and brings nothing.
void transaction_HangUpAccResult(const Packet_S2C_HangUpAccResult& reply) {
    const bool waitedFor = hangUpAccelerationsAsked.isWaiting();
    const std::optional<Asker> asker = hangUpAccelerationsAsked.take();
    if (!asker) return;
    if (reply.result == HangUpAcceleration::RESULT_OK) {
        spendGold(reply.gold);
        costStamina(reply.used_stamina);
        // An acceleration reports only its own yield, so it is added: 200 money on record and 50
        // in the reply make 250.
        storyHangUp.money += reply.money;
        storyHangUp.exp += reply.exp;
    }
    storyHangUpFinished.emit(reply.result, *asker, waitedFor);
}

// Credits one run to the player. The story task is counted once per entry in the level's npc list,
// so a level with three entries counts three fights for a single run.
void creditRun(const StoryCopyConfig& copy, const HangUpRewardRound& run) {
    for (int fight = 0; fight < copy.level.npc.size(); ++fight) Activeness::finishTask(Deed::StoryInstance);
    setMoney(g_leadHero.money + run.money);
    updateAllHerosAddExp(run.exp);
}

void transaction_HangUpDataNtf(const Packet_S2C_HangUpDataNtf& page) {
    mergePage(loginHangUpData, page.header, page.reward);
    if (hungUpInstance) {
        // Only this page's runs are credited, not the merged list: pages of 5 and 3 runs credit 5
        // and then 3, where the merged list would credit the first 5 again. With no hungUpInstance
        // the page is still merged and announced, but nothing is credited.
        for (const HangUpRewardRound& run : page.reward) creditRun(g_copyConfig->story.at(*hungUpInstance), run);
    }
    storyHangUpRunsCame.emit(page.reward);
}

const Handlers handlers{transaction_SingleInstanceFightResult,
                        transaction_GetCompletedInstanceResult,
                        transaction_InstanceNpcGuideResult,
                        transaction_HangUpResult,
                        transaction_HangUpLoginNtf,
                        transaction_HangUpNtf,
                        transaction_HangUpAccResult,
                        transaction_HangUpDataNtf};

}  // namespace
}  // namespace ink
