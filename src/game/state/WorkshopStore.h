#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The most entries that the queue holds.
inline constexpr std::size_t WORKSHOP_QUEUE_SIZE = 12;
inline constexpr int FIRST_WORKSHOP_GRADE = 20;

/// An entry asked to be collected, and the page or bag that asked: an answer that comes once the wait gave up tells of
/// the goods only when that has closed.
struct WorkshopCollect {
    std::int32_t res_id{};
    Asker asker;
};

/// The own workshop's queue, with the countdown of the entry that produces, as the page and the estate's bag see it.
struct Workshop {
    /// Nothing until the queue has arrived.
    std::optional<std::vector<WorkshopEntry>> queue;
    /// The seconds that the present production was counted from, and since when.
    Countdown production;
    /// The share done when the countdown began, in per cent.
    int startPercent{};

    /// The good asked for, the entry collected, and the entry that produced when a finish for gold was asked. One sent
    /// again after the busy indicator's time-out is answered too: each answer books its own good, entry or gold.
    PendingRequestQueue<std::int32_t> produce, clear;
    PendingRequestQueue<WorkshopCollect> collect;
    /// The entry that the last finish for gold ended. A finish asked again while the first waited reaches the server
    /// after the first has ended that entry, and ends the one that the first set going.
    std::optional<std::int32_t> finishedForGold;
    /// Cancels sent and not answered yet. They go without a wait, several at once; each answer gives back the money
    /// of one, and an answer to none gives nothing.
    int cancelsUnanswered = 0;

    bool hasArrived() const { return queue.has_value(); }
    bool isFull() const { return queue && queue->size() >= WORKSHOP_QUEUE_SIZE; }
    /// Null when nothing produces.
    const WorkshopEntry* producing() const;
    /// Null when no entry is finished.
    const WorkshopEntry* firstFinished() const;
    const WorkshopEntry* find(std::int32_t resId) const;
    /// The seconds left of the production; 0 when none counts down.
    int secondsLeft() const { return production.left(); }
};

inline auto& g_kWorkShopInfo = roleStore<Workshop>();
/// The queue, its countdown or the selected grade has changed.
inline Signal<> workshopChanged;

/// The seconds of a good's production, by the table; 0 for a good that it lacks.
int productionSeconds(std::int32_t modelId);

/// The countdown has run out: the producing entry is finished and the next waiting one starts, here, without asking.
/// True when the queue moved.
bool advanceWorkshopQueue();
/// Moves the queue on when the countdown has run out. Called every second while the queue is shown.
void tickWorkshop();

/// The gold that finishes the running production now: the price shown, checked and sent.
double produceClearPrice();

/// Asks to cancel the entry and takes it out of the queue at once; the server's answer only gives the money back. The
/// entry after a producing one starts.
void cancelProduction(std::int32_t resId);

}  // namespace ink
