#include "game/tables/xml_citytask.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(CityTaskRow, rewards)
TABLE_ROW(CityTaskDegree, task)
TABLE_ROW(CityTaskConfig, types, degrees)

const Table<CityTaskConfig> g_citytaskConfig{"xml_citytask", "g_citytaskConfig"};

}  // namespace ink
