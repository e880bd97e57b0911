#pragma once

#include "game/tables/Table.h"
#include "game/tables/UseGain.h"

namespace ink {

struct TrainingItemConfig {
    int modelid{};
    /// The training experience of one item.
    int normalexp{};
    /// Unread, as the next: the server's rule for a critical training.
    int smallcritexp{};
    double smallcritprob{};
};

struct BreakthroughConfig : InnerForceNeed {
    /// The item that the breakthrough consumes, and how many.
    int tupoitemid{};
    int count{};
    int needrolelvel{};
    /// The training item from here on, a key of `items`.
    int useitemid{};
    /// The name of the stage from here on.
    std::string info;
    TableMap<int> attries;
};

/// The breakthroughs by break level: 10, 20 and so on.
struct BreakthroughTable : TableMap<BreakthroughConfig> {
    /// The name of the stage before the first breakthrough.
    std::string info;
};

struct TrainingPositionConfig {
    /// The experience from the level before to each level.
    List<int> levels;
    /// By attribute, the bonus at each level.
    TableMap<List<double, 0>> attries;
    BreakthroughTable breachs;
};

struct TrainingTable {
    TableMap<TrainingItemConfig> items;
    TableMap<TrainingPositionConfig> positions;
};

extern const Table<TrainingTable> g_training;

}  // namespace ink
