/*
 * Advances the running story task when a fight is won or an opponent killed, and sends the client
 * the new count. `runningFight` finds a target that fits the event's type and map; without one the
 * story count stays as it is.
 */
#include "sandbox/Story.h"

#include "game/tables/xml_tasks.h"
#include "sandbox/Boards.h"

namespace ink::sandbox {
namespace {

const TaskTarget* runningFight(Session& session, TaskTargetType type, int mapId) {
    const StoryPlace& place = session.state<StoryPlace>();
    const TaskConfig* task = findTask(place.position());
    if (!task || place.task_status != TaskStatus::Running) return nullptr;
    return task->target.type == type && task->target.trackmapid == mapId ? &task->target : nullptr;
}

void count(Session& session, const TaskTarget& target) {
    std::int8_t& kills = session.state<StoryPlace>().task_step;
    // With a `killnum` of 3, the third kill is counted and sent; a fourth changes and sends
    // nothing.
    if (kills >= target.killnum) return;
    session.send(Packet_S2C_TaskCounterNtf{.npc_id = target.trackmodelid, .count = ++kills});
}

}  // namespace

void countStoryWin(Session& session, int copyId) {
    if (const TaskTarget* target = runningFight(session, TaskTargetType::StoryFight, copyId)) count(session, *target);
    // City tasks are told of the win whether or not the story task wanted it.
    countCityTask(session, CityTaskType::Collect, copyId);
    countCityTask(session, CityTaskType::Hunt, copyId);
}

void countOpenMapKill(Session& session, int mapId, int npcId) {
    const TaskTarget* target = runningFight(session, TaskTargetType::OpenMapHunt, mapId);
    if (target && target->trackmodelid == npcId) count(session, *target);
}

}  // namespace ink::sandbox
