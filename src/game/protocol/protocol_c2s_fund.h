#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FUND_CHECK_STATUS = C2S_FUND_SEGMENT + 0;
inline constexpr MessageType C2S_FUND_QUERY_INFOS = C2S_FUND_SEGMENT + 1;
inline constexpr MessageType C2S_FUND_BUY = C2S_FUND_SEGMENT + 2;
inline constexpr MessageType C2S_FUND_GET_REWARD = C2S_FUND_SEGMENT + 3;
inline constexpr MessageType C2S_FUND_CHECK_REWARD = C2S_FUND_SEGMENT + 4;

struct Packet_c2s_Fund_CheckStatus {
    static constexpr MessageType MESSAGE = C2S_FUND_CHECK_STATUS;
};

/// Asks for the list of funds; the answer opens the fund screen while the player waits for it.
struct Packet_c2s_Fund_QueryInfos {
    static constexpr MessageType MESSAGE = C2S_FUND_QUERY_INFOS;
};

struct Packet_c2s_Fund_Buy {
    static constexpr MessageType MESSAGE = C2S_FUND_BUY;
    /// The fund's position in the list, from 1.
    std::int32_t fund_id{};

    void fields(Wire& wire) { wire(fund_id); }
};

/// Takes what the bought fund pays out today.
struct Packet_c2s_Fund_GetReward {
    static constexpr MessageType MESSAGE = C2S_FUND_GET_REWARD;
    /// The position of the bought fund.
    std::int32_t fund_id{};

    void fields(Wire& wire) { wire(fund_id); }
};

struct Packet_c2s_Fund_CheckReward {
    static constexpr MessageType MESSAGE = C2S_FUND_CHECK_REWARD;
};

}  // namespace ink
