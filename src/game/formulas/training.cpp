/*
 * Turns a training slot's total experience and break level into a level, bonuses, a stage name,
 * tier marks and the book it needs. Levels are not taken from the slot: `trainingProgress` derives
 * them from the total, and `slotTrainingGains` feeds that level into `trainingGains`.
 * Breakthroughs are keyed by the break level they lead to, in steps of
 * `TRAINING_LEVELS_PER_BREAK`.
 */
#include "game/formulas/training.h"

#include <algorithm>
#include <cstdint>

namespace ink {

// Pays for one level after another out of the total. With levels that take 100 and 200, a total of
// 150 gives level 1 with 50 of 200, and 300 or more gives level 2 with both figures 0. A negative
// total counts as 0.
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
        // Only the row of this very level counts, whereas the breakthroughs below add up.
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
    // Before the first breakthrough the name comes from the collection itself.
    return last ? last->info : position.breachs.info;
}

// Compares the running sum of level costs with the total. If each level takes 100, a total of 350
// lights 3 marks. A total of 1000 lights 10 at break level 0, but none at break level 10, as that
// breakthrough is made.
int litTierMarks(const TrainingPositionConfig& position, int totalExp, int breakLevel) {
    std::int64_t reached = 0;
    for (int level = 1; level <= position.levels.size(); ++level) {
        reached += position.levels.at(level);
        if (reached == totalExp) {
            if (level == breakLevel) return 0;
            return level % TRAINING_LEVELS_PER_BREAK == 0 ? TRAINING_LEVELS_PER_BREAK
                                                          : level % TRAINING_LEVELS_PER_BREAK;
        }
        if (reached > totalExp) return (level - 1) % TRAINING_LEVELS_PER_BREAK;
    }
    return 0;
}

std::optional<int> trainingBookModel(int breakLevel) {
    // One book for each fifty levels of breakthroughs.
    constexpr int BOOKS[] = {400996, 400997, 400998, 400999};
    constexpr int BREAKS_PER_BOOK = 50;
    // Keeps the index within the four books: 199 / 50 is 3, but 200 / 50 would be 4.
    if (breakLevel < 0 || breakLevel >= TRAINING_LAST_BREAK_LEVEL) return std::nullopt;
    return BOOKS[breakLevel / BREAKS_PER_BOOK];
}

const TrainingItemConfig* findTrainingItem(int modelId) {
    const TableMap<TrainingItemConfig>& items = g_training->items;
    // The rows are not keyed by model, so this has to search them all.
    const auto row = std::ranges::find(items, modelId, [](const auto& entry) { return entry.second.modelid; });
    return row == items.end() ? nullptr : &row->second;
}

const TrainingItemConfig& trainingItemAt(const TrainingPositionConfig& position, int breakLevel) {
    const BreakthroughConfig* last = position.breachs.find(breakLevel);
    // Item 1 serves until the first breakthrough, which then names the next item.
    return g_training->items.at(last ? last->useitemid : 1);
}

AttrMap slotTrainingGains(const std::vector<HeroCultureSlot>& slots, int heroId) {
    const auto slot = std::ranges::find(slots, heroId, &HeroCultureSlot::hero_id);
    const TrainingPositionConfig* position = slot == slots.end() ? nullptr : g_training->positions.find(slot->pos);
    if (!position) return {};
    return trainingGains(*position, trainingProgress(*position, slot->exp).level, slot->break_level);
}

}  // namespace ink
