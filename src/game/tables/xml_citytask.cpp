/*
 * Reads the city tasks as nested maps: a difficulty holds tasks, and a task its rewards.
 * `group_count` and `refresh` may be missing.
 */
#include "game/tables/xml_citytask.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(CityTaskRow, rewards)
TABLE_ROW(CityTaskDegree, task)
TABLE_ROW(CityTaskRefresh, name, min_degree, max_degree)

void readCell(const Cell& cell, CityTaskConfig& config) {
    READ_FIELDS(cell, config, types, degrees);
    READ_OPTIONAL_FIELDS(cell, config, group_count, refresh);
}

const Table<CityTaskConfig> g_citytaskConfig{"xml_citytask", "g_citytaskConfig"};

}  // namespace ink
