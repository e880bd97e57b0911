/*
 * Joins the side, daily, city and alliance tasks into single answers and requests the side tasks
 * that are due. It keeps no state of its own: each answer is worked out from the stores when
 * asked.
 */
#include "game/state/TaskBoards.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "game/state/AllianceStore.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/RoleStore.h"
#include "game/state/SubTaskStore.h"

namespace ink {

bool isSubTaskItemShow() {
    const bool hasCityTasks = g_leadHero.gangCityID > 0 && !isCityTasksEnd();
    // Belonging to an alliance is enough by itself, whatever its tasks have reached.
    return isDailyTaskAvailable() || !isSubTaskEmpty() || hasCityTasks || g_leadHero.alliance_id != 0;
}

bool isAnyBoardTaskClaimable() {
    // One board suffices, and either alliance count can reach its goal alone.
    return dailyTaskData.status == DailyStatus::TargetReached || isSubTaskCanGet() ||
           findCityTaskSlot(CityTaskStatus::Complete) || g_allianceTaskInfo.count1 >= ALLIANCE_MATERIAL_GOAL ||
           g_allianceTaskInfo.count2 >= ALLIANCE_ENEMY_GOAL;
}

void checkAllSubTask() {
    for (const int index : dueSubTasks()) send(Packet_C2S_SubTask_Add_Task{index});
}

}  // namespace ink
