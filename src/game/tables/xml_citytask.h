#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct CityTaskRow {
    /// The first is shown.
    List<ResourceReward> rewards;
};

struct CityTaskDegree {
    /// By the server's task index plus 1.
    TableMap<CityTaskRow> task;
};

/// A way of drawing new tasks and the difficulties it draws from.
struct CityTaskRefresh {
    std::string name;
    int min_degree{};
    int max_degree{};
};

struct CityTaskConfig {
    /// The names of the task kinds.
    TableMap<std::string> types;
    /// By difficulty, from 0.
    TableMap<CityTaskDegree> degrees;
    /// Unread, as `refresh`.
    int group_count{};
    TableMap<CityTaskRefresh> refresh;
};

extern const Table<CityTaskConfig> g_citytaskConfig;

}  // namespace ink
