#include "game/state/TrainingStore.h"

#include <algorithm>

namespace ink {

HeroCultureSlot* findTrainingSlot(int pos) {
    const auto slot = std::ranges::find(g_HeroCultrue, pos, &HeroCultureSlot::pos);
    return slot == g_HeroCultrue.end() ? nullptr : &*slot;
}

void beginTrainingChange(int pos, int heroId) {
    training.pendingChanges.push_back({pos, heroId});
}

}  // namespace ink
