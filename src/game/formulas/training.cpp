#include "game/formulas/training.h"

#include <algorithm>

namespace ink {

TrainingProgress trainingProgress(const TrainingPositionConfig& position, int totalExp) {
    TrainingProgress progress{.level = 0, .exp = std::max(totalExp, 0), .needed = 0};
    for (const int needed : position.levels) {
        progress.needed = needed;
        if (progress.exp < needed) return progress;
        progress.exp -= needed;
        ++progress.level;
    }
    return {.level = progress.level, .exp = 0, .needed = 0};
}

AttrMap trainingGains(const TrainingPositionConfig& position, int level, int breakLevel) {
    AttrMap gains;
    for (const auto& [attribute, values] : position.attries) {
        if (const double* value = values.find(level)) gains[attribute] = *value;
    }
    for (const auto& [madeAt, breakthrough] : position.breachs) {
        if (madeAt <= breakLevel) addAttrs(gains, breakthrough.attries);
    }
    return gains;
}

const BreakthroughConfig* nextBreakthrough(const TrainingPositionConfig& position, int breakLevel) {
    if (breakLevel >= TRAINING_LAST_BREAK_LEVEL) return nullptr;
    return position.breachs.find(breakLevel + TRAINING_LEVELS_PER_BREAK);
}

const std::string& trainingStageName(const TrainingPositionConfig& position, int breakLevel) {
    const BreakthroughConfig* last = position.breachs.find(breakLevel);
    return last ? last->info : position.breachs.info;
}

const TrainingItemConfig& trainingItemAt(const TrainingPositionConfig& position, int breakLevel) {
    const BreakthroughConfig* last = position.breachs.find(breakLevel);
    return g_training->items.at(last ? last->useitemid : 1);
}

}  // namespace ink
