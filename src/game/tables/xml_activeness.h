#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct ActivenessTab {
    std::string name;
    /// Its task ids.
    std::vector<int> str;
};

struct ActivenessTask {
    std::string name;
    /// How often it counts in a day.
    int maxTimes{};
    int rewardScore{};
    /// Shown when the name is tapped, unless empty.
    std::string tip;
};

struct ActivenessChest : ResourceReward {
    int needScore{};
};

struct ActivenessConfig {
    TableMap<ActivenessTab> type;
    TableMap<ActivenessTask> task;
    TableMap<ActivenessChest> reward;

    /// The score at the end of the bar.
    int totalScore() const;
};

extern const Table<ActivenessConfig> g_activeness;

}  // namespace ink
