/*
 * Moves the workshop's queue along locally. A producing entry is marked finished when its
 * countdown runs out, or is removed when cancelled; either way the entry behind it starts. Queue
 * and countdown are both updated before workshopChanged is emitted, so listeners see them agree.
 */
#include "game/state/WorkshopStore.h"

#include <algorithm>

#include "game/formulas/estateShops.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_workshop.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_workshop.h"

namespace ink {

namespace {

constexpr int PRODUCE_CLEAR_PRICE = 351;

// The pointer leads into the vector itself: it can be written through and gives the entry's index,
// but is void once the queue grows or loses entries.
WorkshopEntry* producingEntry(std::vector<WorkshopEntry>& queue) {
    const auto found = std::ranges::find(queue, WorkshopStatus::Producing, &WorkshopEntry::status);
    return found == queue.end() ? nullptr : &*found;
}

/// Starts the entry after `index` when there is one, with the table's seconds.
void startAfter(Workshop& workshop, std::size_t index) {
    std::vector<WorkshopEntry>& queue = *workshop.queue;
    // Cleared before the check below, so that no old countdown remains when the last entry ends.
    // With three entries and index 2, nothing starts.
    workshop.production = {};
    workshop.startPercent = 0;
    if (index + 1 >= queue.size()) return;
    WorkshopEntry& next = queue[index + 1];
    next.status = WorkshopStatus::Producing;
    workshop.production = Countdown::startingNow(productionSeconds(next.res_model_id));
}

}  // namespace

const WorkshopEntry* Workshop::producing() const {
    if (!queue) return nullptr;
    const auto found = std::ranges::find(*queue, WorkshopStatus::Producing, &WorkshopEntry::status);
    return found == queue->end() ? nullptr : &*found;
}

const WorkshopEntry* Workshop::firstFinished() const {
    if (!queue) return nullptr;
    const auto found = std::ranges::find(*queue, WorkshopStatus::Finished, &WorkshopEntry::status);
    return found == queue->end() ? nullptr : &*found;
}

const WorkshopEntry* Workshop::find(std::int32_t resId) const {
    if (!queue) return nullptr;
    const auto found = std::ranges::find(*queue, resId, &WorkshopEntry::res_id);
    return found == queue->end() ? nullptr : &*found;
}

int productionSeconds(std::int32_t modelId) {
    const WorkshopProduct* product = g_workshop->produce_item.find(modelId);
    return product ? product->costtime : 0;
}

bool advanceWorkshopQueue() {
    Workshop& workshop = g_kWorkShopInfo;
    if (!workshop.queue) return false;
    WorkshopEntry* done = producingEntry(*workshop.queue);
    // A countdown without a producing entry is stale and is dropped. No entry changed, so nothing
    // is emitted.
    if (!done) {
        workshop.production = {};
        return false;
    }
    done->status = WorkshopStatus::Finished;
    startAfter(workshop, static_cast<std::size_t>(done - workshop.queue->data()));
    workshopChanged.emit();
    return true;
}

void tickWorkshop() {
    const Workshop& workshop = g_kWorkShopInfo;
    // Zero seconds mean that no countdown was set, which must not count as one that ran out.
    if (workshop.production.seconds > 0 && !workshop.production.isRunning()) advanceWorkshopQueue();
}

double produceClearPrice() {
    return calcProduceCDTimeToGold(g_kWorkShopInfo.secondsLeft(), g_goldconfig.at(PRODUCE_CLEAR_PRICE));
}

void cancelProduction(std::int32_t resId) {
    Workshop& workshop = g_kWorkShopInfo;
    send(Packet_C2S_ProduceCancel{.res_id = resId});
    // Counted before the early returns, because the request has gone out even when the local queue
    // lacks the entry.
    ++workshop.cancelsUnanswered;
    if (!workshop.queue) return;
    std::vector<WorkshopEntry>& queue = *workshop.queue;
    const auto found = std::ranges::find(queue, resId, &WorkshopEntry::res_id);
    if (found == queue.end()) return;
    const auto index = static_cast<std::size_t>(found - queue.begin());
    // Must come before the erase, while the next entry is still at `index + 1`. Cancelling the
    // producing entry at 1 starts the one at 2, which then moves down to 1.
    if (found->status == WorkshopStatus::Producing) startAfter(workshop, index);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    workshopChanged.emit();
}

}  // namespace ink
