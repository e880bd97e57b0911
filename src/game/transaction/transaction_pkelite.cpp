#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/state/HallOfFameStore.h"

namespace ink {
namespace {

// Each reply is booked by the request that the store keeps, whether or not the hall of fame is open. A reply that
// nothing asked for changes nothing. A refusal goes to the hall of fame that asked, which owns the codes' words; one
// that comes once the player gave up waiting is told no more, there either.

bool refused(HallOfFameResult result, FameRequest request, bool waitedFor, const Asker& hall = {}) {
    if (result == HallOfFameResult::Ok) return false;
    if (waitedFor) hallOfFameRefused.emit(request, static_cast<int>(result), hall);
    return true;
}

void transaction_PkElite_Enter(const Packet_s2c_PkElite_Enter& reply) {
    const bool waitedFor = hallOfFameRequests.entering.isWaiting();
    const std::optional<Asker> hall = hallOfFameRequests.entering.take();
    if (!hall || refused(reply.result, FameRequest::Enter, waitedFor, *hall)) return;
    hallOfFameEntered.emit(waitedFor ? *hall : Asker{});
}

void transaction_PkElite_QueryInfo(const EliteLadderInfo& reply) {
    const bool waitedFor = hallOfFameRequests.ladder.isWaiting();
    const std::optional<Asker> hall = hallOfFameRequests.ladder.take();
    if (!hall || refused(reply.result, FameRequest::Ladder, waitedFor, *hall)) return;
    hallOfFame.ladder = reply;
    fameLadderArrived.emit();
}

/// Nothing asks for one elite alone.
void transaction_PkElite_QueryElite(const Packet_s2c_PkElite_QueryElite&) {}

void transaction_PkElite_Worship(const Packet_s2c_PkElite_Worship& reply) {
    const bool waitedFor = hallOfFameRequests.worship.isWaiting();
    const auto sent = hallOfFameRequests.worship.take();
    if (!sent || refused(reply.result, FameRequest::Worship, waitedFor, sent->hall)) return;
    EliteLadderInfo* ladder = hallOfFame.ladder ? &*hallOfFame.ladder : nullptr;
    // A ladder that has moved on since keeps its own elite; the next ladder reply brings the count anyway.
    if (!ladder || ladder->index != sent->index || ladder->elites.empty()) return;
    const bool wasFree = ladder->free_worship_times > 0;
    if (wasFree) ladder->free_worship_times -= 1;
    ladder->elites.front().worship_times = reply.worship_times;
    eliteWorshipped.emit(wasFree);
}

void transaction_PkElite_Fight(const Packet_s2c_PkElite_Fight& reply) {
    const bool waitedFor = hallOfFameRequests.fight.isWaiting();
    const auto sent = hallOfFameRequests.fight.take();
    if (!sent || refused(reply.result, FameRequest::Fight, waitedFor, sent->hall)) return;
    // The server has fought it: late or not, the fight plays over the hall that asked if that is still open.
    eliteFought.emit(reply.report_id, sent->asker);
}

void transaction_PkElite_GetReward(const Packet_s2c_PkElite_GetReward& reply) {
    const bool waitedFor = hallOfFameRequests.box.isWaiting();
    const auto sent = hallOfFameRequests.box.take();
    if (!sent || refused(reply.result, FameRequest::Box, waitedFor, sent->hall)) return;
    if (hallOfFame.ladder && hallOfFame.ladder->cur_reward == sent->claimedBefore) hallOfFame.ladder->cur_reward += 1;
    fameBoxClaimed.emit(sent->asker);
}

void transaction_PkElite_QueryReport(const Packet_s2c_PkElite_QueryReport& reply) {
    const bool waitedFor = hallOfFameRequests.reports.isWaiting();
    const auto asked = hallOfFameRequests.reports.take();
    if (!asked || refused(reply.result, FameRequest::Reports, waitedFor, asked->hall)) return;
    hallOfFame.reports = reply;
    const EliteLadderInfo* ladder = hallOfFame.ladder ? &*hallOfFame.ladder : nullptr;
    if (ladder && LadderPlace{ladder->level, ladder->index} == asked->place) {
        // Once the player gave up waiting, the list is kept for the next look but opens over nothing.
        eliteReportsArrived.emit(waitedFor ? asked->asker : Asker{});
    }
}

void transaction_PkElite_QueryElites(const Packet_s2c_PkElite_QueryElites& reply) {
    // A refusal that comes once the player gave up waiting is told no more, on the panel that asked either.
    const bool waitedFor = hallOfFameRequests.weekly.isWaiting();
    const std::optional<Asker> panel = hallOfFameRequests.weekly.take();
    if (!panel || refused(reply.result, FameRequest::Weekly, waitedFor, *panel)) return;
    hallOfFame.weeklyElites = reply.elites;
    weeklyElitesArrived.emit(*panel);
}

const Handlers handlers{transaction_PkElite_Enter,       transaction_PkElite_QueryInfo,  transaction_PkElite_QueryElite,
                        transaction_PkElite_Worship,     transaction_PkElite_Fight,      transaction_PkElite_GetReward,
                        transaction_PkElite_QueryReport, transaction_PkElite_QueryElites};

}  // namespace
}  // namespace ink
