/*
 * Answers the packets about a role's side tasks and counts progress made through other actions.
 * The handlers share the session's SideTasks entries: addTask puts a task in, acceptTask sets it
 * running, and handIn pays for a done one and names its successor. Progress goes through
 * countSideTask, which is told a task type and not a task index. The Feature at the end ties each
 * handler to its packet.
 */
#include <algorithm>

#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "platform/base/Numbers.h"
#include "sandbox/Boards.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Story.h"

namespace ink::sandbox {
namespace {

using enum SubTaskStatus;

// The limit is on encoded bytes and not on entries, so one entry may be split between two chunks.
constexpr std::size_t BYTES_PER_CHUNK = 32;
constexpr int GUIDE_STEP_CLAIM_SIDE_TASK = 610;

void sendList(Session& session, const Packet_C2S_SubTask_Query&) {
    const SubTaskList list{session.state<SideTasks>().entries};
    for (const ProtocolPacket& chunk : cutIntoChunks(encode(list), BYTES_PER_CHUNK)) {
        const std::string_view bytes = chunk.buffer();
        session.send(Packet_S2C_SubTask_Infos{.chunk = {bytes.begin(), bytes.end()}});
    }
}

/// A role works on one task of a type at a time.
void addTask(Session& session, const Packet_C2S_SubTask_Add_Task& request) {
    SideTasks& tasks = session.state<SideTasks>();
    const int index = request.task_index;
    // The task itself blocks once it is taken, even after it was handed in, so it cannot be done
    // twice. Another task of the same type blocks until it is handed in, even while merely
    // offered.
    const bool isBlocked = std::ranges::any_of(tasks.entries, [index](const SubTaskEntry& task) {
        if (task.task_index == index) return task.status != NotTaken;
        return sideTaskType(task.task_index) == sideTaskType(index) && task.status != HandedIn;
    });
    if (isBlocked || !g_subtaskConfig->xmlTaskDec.contains(index)) {
        return session.send(Packet_S2C_SubTask_Add_Result{SubTaskResult::RET_SUBTASK_ERR_NO_TASK, index});
    }
    // A task already listed as NotTaken gets this far too: it is answered with Ok and keeps its
    // single entry.
    if (!tasks.find(index)) tasks.entries.push_back({.task_index = index});
    session.send(Packet_S2C_SubTask_Add_Result{SubTaskResult::Ok, index});
}

void acceptTask(Session& session, const Packet_C2S_SubTask_Accept& request) {
    SubTaskEntry* task = session.state<SideTasks>().find(request.task_index);
    // Only a listed task that is still NotTaken can start, so accepting it twice is refused and
    // leaves its status alone.
    const bool isOffered = task && task->status == NotTaken;
    if (isOffered) task->status = Running;
    session.send(Packet_S2C_SubTask_Accept_Result{
        isOffered ? SubTaskResult::Ok : SubTaskResult::RET_SUBTASK_ERR_NO_TASK, request.task_index});
}

/// The next task of the chain, unless the story has yet to open it.
int successorOf(Session& session, int index) {
    // Two levels of absence: a null trigger means that index + 1 has no row, so the chain ends
    // with 0, while a row with an empty condition is open at once. After task 7, a row for 8
    // without a condition gives 8.
    const auto* trigger = g_subtaskConfig->xmlTrigger.find(index + 1);
    const bool isDue = trigger && (!*trigger || session.state<StoryPlace>().position().isAtOrAfterTask(**trigger));
    return isDue ? index + 1 : 0;
}

void handIn(Session& session, const Packet_C2S_SubTask_Commit_Task& request) {
    const int index = request.task_index;
    SubTaskEntry* task = session.state<SideTasks>().find(index);
    if (!task || !task->isDone())
        return session.send(Packet_S2C_SubTask_Submit_Result{SubTaskResult::RET_SUBTASK_ERR_SUMMIT, index});

    // This status also frees the type: addTask lets another task of the same type in only after
    // it.
    task->status = HandedIn;
    const ResourceReward& reward = g_subtaskConfig->xmlReward.at(index);
    grantReward(session, reward);
    // Money and gold are rounded down for the reply alone, so 12.7 is told as 12, while
    // grantReward was given the unrounded reward.
    session.send(Packet_S2C_SubTask_Submit_Result{.result = SubTaskResult::Ok,
                                                  .task_index = index,
                                                  .next_index = successorOf(session, index),
                                                  .money = floorToInt(reward.money),
                                                  .gold = floorToInt(reward.gold),
                                                  .exp = reward.exp,
                                                  .antecedent = reward.antecedent,
                                                  .prestige = reward.prestige});
}

void countStrengthening(Session& session, const Packet_C2S_StrengthenEquip& request) {
    // A request with a count of zero or less still counts as one strengthening; a count of 10
    // counts as ten.
    countSideTask(session, SideTaskType::Strengthening, std::max<int>(request.exec_count, 1));
}

void countComposition(Session& session, const Packet_C2S_EquipComposite&) {
    countSideTask(session, SideTaskType::Composition);
}

void countRecruit(Session& session, const Packet_C2S_HeroRecruit&) {
    countSideTask(session, SideTaskType::Heroes);
}

/// The guide's lesson on claiming needs a finished task.
void prepareLesson(Session& session, const Packet_C2S_Login_Guide_Complete& request) {
    const auto& tasks = session.state<SideTasks>().entries;
    // A role that already has a finished task can follow the lesson with it, so no progress is
    // given away.
    if (request.step != GUIDE_STEP_CLAIM_SIDE_TASK || std::ranges::any_of(tasks, &SubTaskEntry::isDone)) return;
    const auto task = std::ranges::find(tasks, Running, &SubTaskEntry::status);
    if (task == tasks.end()) return;
    // The whole total is counted whatever was done before, so a task that needs 10 is finished
    // even from no progress.
    countSideTask(session, sideTaskType(task->task_index), g_subtaskConfig->xmlTaskTotal.at(task->task_index));
}

const Feature sideTasks([](Sandbox& sandbox) {
    sandbox.on(sendList);
    sandbox.on(addTask);
    sandbox.on(acceptTask);
    sandbox.on(handIn);
    sandbox.alsoOn(countStrengthening);
    sandbox.alsoOn(countComposition);
    sandbox.alsoOn(countRecruit);
    sandbox.alsoOn(prepareLesson);
});

}  // namespace

}  // namespace ink::sandbox
