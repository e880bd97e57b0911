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

struct CityTaskConfig {
    /// The names of the task kinds.
    TableMap<std::string> types;
    /// By difficulty, from 0.
    TableMap<CityTaskDegree> degrees;
};

extern const Table<CityTaskConfig> g_citytaskConfig;

}  // namespace ink
