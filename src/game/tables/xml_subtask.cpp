/*
 * Defines the side-task table as one record of parallel maps, so a task's data is gathered by
 * looking up its index in several of them.
 */
#include "game/tables/xml_subtask.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(SubtaskConfig, xmlTasksDesc, xmlTaskDec, xmlTaskTotal, xmlReward, xmlTrigger)

const Table<SubtaskConfig> g_subtaskConfig{"xml_subtask", "g_subtaskConfig"};

}  // namespace ink
