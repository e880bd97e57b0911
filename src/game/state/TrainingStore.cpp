/*
 * Finds a slot by its number and appends what is being sent, so the oldest waits in front.
 */
#include "game/state/TrainingStore.h"

#include <algorithm>

namespace ink {

HeroCultureSlot* findTrainingSlot(int pos) {
    const auto slot = std::ranges::find(g_HeroCultrue, pos, &HeroCultureSlot::pos);
    // Points into the vector itself: don't keep it once slots are added or removed.
    return slot == g_HeroCultrue.end() ? nullptr : &*slot;
}

void beginTrainingChange(int pos, int heroId) {
    training.pendingChanges.push_back({pos, heroId});
}

void beginTraining(bool quick, Asker asker) {
    // Answers that never came would otherwise be kept for ever.
    constexpr std::size_t MOST_UNANSWERED = 16;
    std::deque<Asker>& askers = quick ? training.quickTrainings : training.trainings;
    // A 17th asker pushes out the first.
    if (askers.size() == MOST_UNANSWERED) askers.pop_front();
    askers.push_back(std::move(asker));
}

}  // namespace ink
