#pragma once

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/toolkit/ProgressHUD.h"

namespace ink {

/// The ladder's scene opens with the reply.
inline void enterBossLadder() {
    constexpr double WAIT_SECONDS = 3;
    send(Packet_C2S_EnterBossNtf{});
    send(Packet_C2S_BossInfoNtf{});
    ProgressHUD::show(WAIT_SECONDS);
}

}  // namespace ink
