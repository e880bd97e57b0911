#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GOLDEGG_CHECK_STATUS = C2S_GOLDEGG_SEGMENT + 0;
inline constexpr MessageType C2S_GOLDEGG_QUERY_INFOS = C2S_GOLDEGG_SEGMENT + 1;

struct Packet_c2s_GoldEgg_CheckStatus {
    static constexpr MessageType MESSAGE = C2S_GOLDEGG_CHECK_STATUS;
};

struct Packet_c2s_GoldEgg_QueryInfos {
    static constexpr MessageType MESSAGE = C2S_GOLDEGG_QUERY_INFOS;
};

}  // namespace ink
