#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/screens/login/GameInit.h"
#include "game/state/Progress.h"
#include "game/state/Task.h"

namespace ink {
namespace {

/// The last step of the login.
void transaction_TaskCurrentResult(const Packet_S2C_TaskCurrentResult& reply) {
    currentTask = {reply.chapter_id, reply.task_id, reply.task_step, reply.task_status};
    Task::init();
    GameInit::initData();
    send(Packet_c2s_announcement_check_status{});
}

const Handlers handlers{transaction_TaskCurrentResult};

}  // namespace
}  // namespace ink
