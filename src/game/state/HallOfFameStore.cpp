/*
 * Reads the elites off the stored ladder and sends the hall of fame's requests. Each request first
 * enters its own queue in `hallOfFameRequests`, with whoever asked and, where needed, the place or
 * box it is for, and goes out only if the queue accepts it. Worship, challenge, box and report
 * requests take their values from the ladder, so they need one to have been stored.
 */
#include "game/state/HallOfFameStore.h"

#include "game/protocol/Dispatch.h"

namespace ink {

const EliteInfo* currentElite() {
    if (!hallOfFame.ladder || hallOfFame.ladder->elites.empty()) return nullptr;
    return &hallOfFame.ladder->elites.front();
}

const EliteInfo* nextElite() {
    if (!hallOfFame.ladder || hallOfFame.ladder->elites.size() < 2) return nullptr;
    return &hallOfFame.ladder->elites[1];
}

namespace {

// Reads the ladder unchecked: callers test that it is there first.
LadderPlace playersPlace() {
    return {hallOfFame.ladder->level, hallOfFame.ladder->index};
}

// Values from -128 to 127 pass unchanged; larger ones lose their upper bits.
std::int8_t byte(int value) {
    return static_cast<std::int8_t>(value);
}

}  // namespace

bool enterHallOfFame(Asker hall) {
    if (!hallOfFameRequests.entering.begin(hall)) return false;
    send(Packet_C2S_PkElite_Enter{});
    return true;
}

bool askFameLadder(Asker hall) {
    if (!hallOfFameRequests.ladder.begin(hall)) return false;
    send(Packet_C2S_PkElite_QueryInfo{});
    return true;
}

bool worshipElite(Asker hall) {
    // The ladder is tested first, so without one nothing is queued that no reply would ever take
    // off.
    if (!hallOfFame.ladder || !hallOfFameRequests.worship.begin({hallOfFame.ladder->index, hall})) return false;
    send(Packet_C2S_PkElite_Worship{hallOfFame.ladder->index});
    return true;
}

bool challengeElite(Asker asker, Asker hall) {
    // The queued place equals the one sent, even if the ladder moves on before the answer.
    if (!hallOfFame.ladder || !hallOfFameRequests.fight.begin({playersPlace(), asker, hall})) return false;
    send(Packet_C2S_PkElite_Fight{hallOfFame.ladder->level, hallOfFame.ladder->index});
    return true;
}

bool claimFameBox(Asker asker, Asker hall) {
    if (!hallOfFame.ladder || !hallOfFameRequests.box.begin({hallOfFame.ladder->cur_reward, asker, hall})) return false;
    send(Packet_C2S_PkElite_GetReward{byte(hallOfFame.ladder->cur_reward)});
    return true;
}

bool askEliteReports(Asker asker, Asker hall) {
    if (!hallOfFame.ladder || !hallOfFameRequests.reports.begin({playersPlace(), asker, hall})) return false;
    send(Packet_C2S_PkElite_QueryReport{hallOfFame.ladder->level, hallOfFame.ladder->index});
    return true;
}

bool askWeeklyElites(Asker panel) {
    if (!hallOfFameRequests.weekly.begin(panel)) return false;
    send(Packet_C2S_PkElite_QueryElites{});
    return true;
}

}  // namespace ink
