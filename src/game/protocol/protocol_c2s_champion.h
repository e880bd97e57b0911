#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_CHAMPION_IS_START_SERVER = C2S_CHAMPION_SEGMENT + 13;

struct Packet_c2s_ChampionIsStartServer {
    static constexpr MessageType MESSAGE = C2S_CHAMPION_IS_START_SERVER;
};

}  // namespace ink
