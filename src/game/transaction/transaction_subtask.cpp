#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "game/protocol/protocol_s2c_subtask.h"
#include "game/state/QuietCredit.h"
#include "game/state/RewardData.h"
#include "game/state/SubTaskStore.h"
#include "game/state/TaskBoards.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

auto& listChunks = loginStore<ChunkAssembly>();

void transaction_SubTask_Infos(const Packet_S2C_SubTask_Infos& reply) {
    const ProtocolPacket chunk(S2C_SUBTASK_INFOS, {reply.chunk.begin(), reply.chunk.end()});
    try {
        auto whole = listChunks.accept(chunk, Chunking::Joined);
        if (!whole) return;
        subTaskInfo = decode<SubTaskList>(std::move(*whole)).SubTaskInfo;
        hasSubTaskList = true;
    } catch (const WireError& error) {
        return logWarning("dropped a list of side tasks: {}", error.what());
    }
    taskBoardsChanged.emit();
}

// An add is sent with no busy indicator, on a story step or after a hand-in whose own answer has closed its indicator,
// so its answer closes none: one that shows meanwhile waits for another screen's request.
void transaction_SubTask_Add_Result(const Packet_S2C_SubTask_Add_Result& reply) {
    if (reply.result == SubTaskResult::Ok) send(Packet_C2S_SubTask_Accept{reply.task_index});
}

void transaction_SubTask_Accept_Result(const Packet_S2C_SubTask_Accept_Result& reply) {
    if (reply.result != SubTaskResult::Ok || !g_subTaskIsOpen.insert(reply.task_index).second) return;
    // A task that the list had as not taken would hide the new entry from every later notice.
    std::erase_if(subTaskInfo, [&](const SubTaskEntry& listed) { return listed.task_index == reply.task_index; });
    subTaskInfo.push_back({.task_index = reply.task_index, .status = SubTaskStatus::Running});
    taskBoardsChanged.emit();
}

void transaction_SubTask_Complete(const Packet_S2C_SubTask_Complete& notice) {
    if (!hasSubTaskList) return;
    bookSubTaskProgress(notice);
    taskBoardsChanged.emit();
}

void transaction_SubTask_Submit_Result(const Packet_S2C_SubTask_Submit_Result& reply) {
    const bool waitedFor = subTaskHandIns.isWaiting();
    const std::optional<SubTaskHandIn> asked =
        subTaskHandIns.takeFirst([&reply](const SubTaskHandIn& sent) { return sent.index == reply.task_index; });
    if (reply.result != SubTaskResult::Ok) return;

    // Antecedents that a server pays are the role's like the rest; the experience named here belongs to no hero, so
    // it is left out. The reply names what it pays, so it is booked whoever asked; its gains are told while the player
    // waits for his own hand-in, or once the popup that claimed it has closed, but not over that popup still open.
    const bool told = asked && (waitedFor || asked->asker.open<Owner>() == nullptr);
    if (told) {
        updateRewardData(
            {.gold = reply.gold, .money = reply.money, .antecedents = reply.antecedent, .prestige = reply.prestige});
    } else {
        creditQuietly({.money = static_cast<double>(reply.money),
                       .gold = static_cast<double>(reply.gold),
                       .prestige = reply.prestige,
                       .antecedent = reply.antecedent});
    }
    if (SubTaskEntry* task = findSubTask(reply.task_index)) {
        if (reply.next_index != 0) send(Packet_C2S_SubTask_Add_Task{reply.next_index});
        task->status = SubTaskStatus::HandedIn;
    }
    taskBoardsChanged.emit();
}

const Handlers handlers{transaction_SubTask_Infos, transaction_SubTask_Add_Result, transaction_SubTask_Accept_Result,
                        transaction_SubTask_Complete, transaction_SubTask_Submit_Result};

}  // namespace

}  // namespace ink
