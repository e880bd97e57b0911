/*
 * Decides what a role's level and place in the story open up: functions, NPCs, world entries, maps
 * and tasks. The checks only read the role and the tables, so they can be asked in any order. Some
 * conditions open at the named task itself and others only after it, so the two kinds of
 * comparison are not interchangeable.
 */
#include "game/formulas/unlocking.h"

#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_subtask.h"
#include "game/tables/xml_world.h"

namespace ink {

bool isFunctionOpen(GameFunction function, const RoleProgress& role) {
    const FunctionOpenConfig* row = g_funcOpenConfig.find(function);
    // A row with a condition that is not understood stays closed, whatever the level.
    if (!row || row->hasUnknownCondition || role.level < row->level) return false;
    return !row->afterTask || role.quest.isAfterTask(*row->afterTask);
}

bool isSceneNpcShown(const SceneNpcConfig& npc, const RoleProgress& role) {
    if (role.level < npc.levelShowID || !role.quest.isAfter(npc.shownAfter)) return false;
    // Without a `hiddenAfter` the NPC stays once shown.
    return !npc.hiddenAfter || !role.quest.isAfter(*npc.hiddenAfter);
}

bool isWorldEntryOpen(const WorldMapEntry& entry, const RoleProgress& role) {
    return role.level >= entry.openLv && role.quest.isAtOrAfter(entry.opensAt);
}

bool canEnterOpenMap(const OpenMapConfig& map, const RoleProgress& role) {
    return role.level >= map.condition.need_level && role.quest.isAtOrAfterTask(map.condition.task);
}

bool isDailyTaskBoardOpen(const RoleProgress& role) {
    const DailyTaskTrigger& trigger = g_dailyTaskConfig->triggers;
    return role.level >= trigger.level && role.quest.isAfterTask(trigger.afterTask);
}

std::vector<int> openSubtasks(const QuestPosition& quest) {
    std::vector<int> indexes;
    for (const auto& [index, trigger] : g_subtaskConfig->xmlTrigger) {
        // A side task without a trigger is left out.
        if (trigger && quest.isAtOrAfterTask(*trigger)) indexes.push_back(index);
    }
    return indexes;
}

}  // namespace ink
