#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "game/state/Asker.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The training slots, in the order that they came: find one by its `pos`.
inline auto& g_HeroCultrue = roleStore<std::vector<HeroCultureSlot>>();

/// A hero sent into a slot, until the server answers.
struct TrainingChange {
    int pos{};
    int heroId{};
};

/// What a training gave: its experience, and how many of its rounds were critical.
struct TrainingGains {
    int pos{};
    int exp{};
    int criticalHits{};
    /// The quick training, of several rounds.
    bool quick = false;
    /// The tab that sent it, which alone tells what it gave; none for a training that nobody asked for.
    std::optional<Asker> asker;
};

struct TrainingState {
    /// The change replies name only the slot, and the tab stays usable meanwhile: each reply takes the oldest change
    /// of its slot.
    std::deque<TrainingChange> pendingChanges;
    /// The tabs that sent the trainings and quick trainings not yet answered, oldest first: the server answers each.
    std::deque<Asker> trainings, quickTrainings;
    /// The last training that gave experience.
    std::optional<TrainingGains> lastGains;
};
inline auto& training = roleStore<TrainingState>();

enum class TrainingEvent { Trained, Broken, HeroChanged };
/// A slot has changed; its number comes along.
inline Signal<TrainingEvent, int> trainingChanged;
/// A training gave experience, in `lastGains`.
inline Signal<> trainingGained;

/// Null for a slot that the server has not sent.
HeroCultureSlot* findTrainingSlot(int pos);

/// Remembers a change that is about to be sent.
void beginTrainingChange(int pos, int heroId);
/// Remembers the tab that is about to send a training.
void beginTraining(bool quick, Asker asker);

}  // namespace ink
