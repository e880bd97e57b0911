#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FUND_CHECK_STATUS = C2S_FUND_SEGMENT + 0;
inline constexpr MessageType C2S_FUND_QUERY_INFOS = C2S_FUND_SEGMENT + 1;
inline constexpr MessageType C2S_FUND_CHECK_REWARD = C2S_FUND_SEGMENT + 4;

struct Packet_c2s_Fund_CheckStatus {
    static constexpr MessageType MESSAGE = C2S_FUND_CHECK_STATUS;
};

struct Packet_c2s_Fund_QueryInfos {
    static constexpr MessageType MESSAGE = C2S_FUND_QUERY_INFOS;
};

struct Packet_c2s_Fund_CheckReward {
    static constexpr MessageType MESSAGE = C2S_FUND_CHECK_REWARD;
};

}  // namespace ink
