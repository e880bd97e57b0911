#pragma once

#include <optional>

#include "game/formulas/Attributes.h"
#include "game/protocol/CultivationRecords.h"
#include "game/tables/xml_training.h"

namespace ink {

inline constexpr int TRAINING_LEVELS_PER_BREAK = 10;
inline constexpr int TRAINING_LAST_BREAK_LEVEL = 200;
inline constexpr int FAST_TRAIN_TIMES = 10;

struct TrainingProgress {
    int level{};
    /// The experience gathered towards the next level, and what that level takes; both 0 at the top.
    int exp{};
    int needed{};
};

TrainingProgress trainingProgress(const TrainingPositionConfig& position, int totalExp);

/// The bonuses of the level and of every breakthrough made.
AttrMap trainingGains(const TrainingPositionConfig& position, int level, int breakLevel);

/// What the slot that trains the hero gives him; nothing when none does.
AttrMap slotTrainingGains(const std::vector<HeroCultureSlot>& slots, int heroId);

/// Null once training has ended.
const BreakthroughConfig* nextBreakthrough(const TrainingPositionConfig& position, int breakLevel);

const std::string& trainingStageName(const TrainingPositionConfig& position, int breakLevel);

/// The tier marks lit, 0 to 10: ten when the tier is done and waits for its breakthrough, none right after it.
int litTierMarks(const TrainingPositionConfig& position, int totalExp, int breakLevel);

/// The book that trains a slot at a break level; nothing at the last one.
std::optional<int> trainingBookModel(int breakLevel);

/// The training row of a book; null for an item that trains nothing.
const TrainingItemConfig* findTrainingItem(int modelId);

/// The item that trains the position at a break level.
const TrainingItemConfig& trainingItemAt(const TrainingPositionConfig& position, int breakLevel);

}  // namespace ink
