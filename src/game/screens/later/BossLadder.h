#pragma once

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/toolkit/Requests.h"

namespace ink {

/// The ladder's scene opens with the reply.
inline void enterBossLadder() {
    constexpr double WAIT_SECONDS = 3;
    waitFor({.timeout = WAIT_SECONDS});
    send(Packet_C2S_EnterBossNtf{});
    send(Packet_C2S_BossInfoNtf{});
}

}  // namespace ink
