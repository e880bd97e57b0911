// The main story.
#include "game/protocol/protocol_c2s_task.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Story.h"

namespace ink::sandbox {
namespace {

void answerCurrentTask(Session& session, const Packet_C2S_TaskCurrentInfo&) {
    session.send(Packet_S2C_TaskCurrentResult(session.state<StoryPlace>()));
}

const Feature task([](Sandbox& sandbox) { sandbox.on(answerCurrentTask); });

}  // namespace
}  // namespace ink::sandbox
