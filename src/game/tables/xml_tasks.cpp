/*
 * Defines the main-story table and looks up a task in two steps, the chapter first and then the
 * task within it.
 */
#include "game/tables/xml_tasks.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(TalkLine, head, name, text)
TABLE_ROW(TaskStep, id, map, npcid, dialog)
TABLE_ROW(TaskTarget, type, trackmapid, trackfloorid, trackmodelid, tracknpcid, trackstr, killnum, step)
TABLE_ROW(TaskConfig, id, name, level, reward, target)
TABLE_ROW(TaskChapter, id, name, tasks)

const IdTable<TaskChapter> g_tasksConfig{"xml_tasks", "g_tasksConfig"};

const TaskConfig* findTask(const QuestPosition& position) {
    const TaskChapter* chapter = g_tasksConfig.find(position.chapter);
    // A missing chapter gives null just as a missing task does, so a caller needs only one check.
    return chapter ? chapter->tasks.find(position.task) : nullptr;
}

}  // namespace ink
