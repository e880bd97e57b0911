#include <algorithm>
#include <numeric>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_training.h"
#include "game/state/Notices.h"
#include "game/state/TrainingStore.h"

namespace ink {
namespace {

void addExperience(int pos, std::int64_t gained) {
    HeroCultureSlot* slot = findTrainingSlot(pos);
    if (!slot) return;
    slot->exp = static_cast<std::int32_t>(std::clamp<std::int64_t>(slot->exp + gained, INT32_MIN, INT32_MAX));
    trainingChanged.emit(TrainingEvent::Trained, pos);
}

/// The tab that sent the oldest training of its kind not yet answered, once.
std::optional<Asker> takeAsker(std::deque<Asker>& askers) {
    if (askers.empty()) return std::nullopt;
    Asker oldest = askers.front();
    askers.pop_front();
    return oldest;
}

void transaction_HeroCultureTrainResult(const Packet_S2C_HeroCultureTrainResult& reply) {
    const std::optional<Asker> asker = takeAsker(training.trainings);
    if (reply.result != TrainingResult::Ok) return;
    addExperience(reply.pos, reply.exp_added);
    training.lastGains =
        TrainingGains{.pos = reply.pos, .exp = reply.exp_added, .criticalHits = reply.exp_type == 1, .asker = asker};
    trainingGained.emit();
}

void transaction_HeroCultureFastTrainResult(const Packet_S2C_HeroCultureFastTrainResult& reply) {
    const std::optional<Asker> asker = takeAsker(training.quickTrainings);
    if (reply.result != TrainingResult::Ok) return;
    addExperience(reply.pos,
                  std::accumulate(reply.trainings.begin(), reply.trainings.end(), std::int64_t{0},
                                  [](std::int64_t sum, const TrainingGain& one) { return sum + one.value; }));
    TrainingGains gains{.pos = reply.pos, .quick = true, .asker = asker};
    for (const TrainingGain& gain : reply.trainings) {
        gains.exp += gain.value;
        gains.criticalHits += gain.type == TrainingHit::Big;
    }
    training.lastGains = gains;
    trainingGained.emit();
}

void transaction_HeroCultureActiveResult(const Packet_S2C_HeroCultureActiveResult& reply) {
    HeroCultureSlot* slot = findTrainingSlot(reply.pos);
    if (reply.result != TrainingResult::Ok || !slot) return;
    slot->break_level = reply.break_level;
    trainingChanged.emit(TrainingEvent::Broken, reply.pos);
}

void transaction_HeroCultureChangeResult(const Packet_S2C_HeroCultureChangeResult& reply) {
    auto& pending = training.pendingChanges;
    const auto asked = std::ranges::find(pending, reply.pos, &TrainingChange::pos);
    if (asked == pending.end()) return;
    const TrainingChange change = *asked;
    pending.erase(asked);

    // A change holds the player in no wait, so its refusal is told whenever it comes, wherever he has gone since.
    if (reply.result == TrainingResult::HeroRefused) return raiseTip("INNERFORCE_ERROR_12");
    HeroCultureSlot* slot = findTrainingSlot(change.pos);
    if (reply.result != TrainingResult::Ok || !slot) return;
    // The hero leaves the slot that held him; both slots keep what they have gathered.
    const auto before = std::ranges::find(g_HeroCultrue, change.heroId, &HeroCultureSlot::hero_id);
    if (before != g_HeroCultrue.end()) before->hero_id = 0;
    slot->hero_id = change.heroId;
    trainingChanged.emit(TrainingEvent::HeroChanged, change.pos);
}

// Registered with the others at start, not when the training tab is first built: only the tab sends the requests
// that these answer, so no reply comes before it has been opened, and one that comes after it closes still books.
const Handlers handlers{
    transaction_HeroCultureTrainResult,
    transaction_HeroCultureFastTrainResult,
    transaction_HeroCultureActiveResult,
    transaction_HeroCultureChangeResult,
};

}  // namespace
}  // namespace ink
