/*
 * Asks for the shake's information, decides which rewards the collected words can buy, and paces
 * the shakes of a run. A run alternates between `noteResult`, which takes in an answer, and
 * `proceed`, which sends the next shake once the result has been seen.
 */
#include "game/state/ShakeStore.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {

double shakePrice() {
    constexpr int CARD_PRICE = 99991;
    return g_goldconfig.at(CARD_PRICE);
}

bool canExchange(const IconReward& reward) {
    if (reward.isClaimed() || !g_shake_infos) return false;
    for (int word = 1; word <= EXCHANGED_WORDS; ++word) {
        if (reward.icon_status.has(word) && !g_shake_infos->icon_status.has(word)) return false;
    }
    return true;
}

void queryShakeInfo(ShakeInfoQuery query) {
    // Queued before the packets go out, so that the answer finds its query waiting.
    pendingShakeInfos.queue(std::move(query));
    send(Packet_c2s_ShakeReward_QueryInfo{});
    send(Packet_c2s_ShakeReward_QueryIconReward{});
}

bool canExchangeAny() {
    return std::ranges::any_of(g_shake_icon, canExchange);
}

void ShakeRun::shakeOnce() {
    running = ShakeType::Single;
    sendShakeMsg(ShakeType::Single);
}

void ShakeRun::startBatch(int shakes) {
    running = ShakeType::Batch;
    unsent = shakes;
    proceed();
}

void ShakeRun::noteResult(ShakeOutcome outcome) {
    // It may answer a shake of a screen that has closed since.
    if (unanswered > 0) --unanswered;
    if (outcome != ShakeOutcome::Granted) stop();
}

// `startBatch(3)` sends one shake here and leaves 2 unsent; two more calls send those, and the
// next finds 0 and ends the run.
void ShakeRun::proceed() {
    if (unanswered > 0) return;
    if (unsent <= 0) return stop();
    --unsent;
    sendShakeMsg(ShakeType::Batch);
}

// `unanswered` is kept, as a shake already sent will still be answered; until then `proceed` holds
// back a new batch.
void ShakeRun::stop() {
    running.reset();
    unsent = 0;
}

void ShakeRun::sendShakeMsg(ShakeType type) {
    ++unanswered;
    // A shake that is never answered must not stand for the answers of later ones for ever.
    if (pendingShakes.size() == MAX_UNANSWERED_SHAKES) pendingShakes.pop_front();
    pendingShakes.push_back(sender);
    send(Packet_c2s_ShakeReward_Start{type});
}

}  // namespace ink
