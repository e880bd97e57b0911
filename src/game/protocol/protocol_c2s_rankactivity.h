#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

/// The ranking activity of a new server. Its numbers follow the query that the start of play sends.
inline constexpr MessageType C2S_RANK_ACTIVITY_SEGMENT = C_2_S_BASE + 7500;
inline constexpr MessageType C2S_RANK_ACTIVITY_QUERY_INFOS = C2S_RANK_ACTIVITY_SEGMENT + 1;
inline constexpr MessageType C2S_RANK_ACTIVITY_QUERY_RANK = C2S_RANK_ACTIVITY_SEGMENT + 2;
inline constexpr MessageType C2S_RANK_ACTIVITY_GET_REWARD = C2S_RANK_ACTIVITY_SEGMENT + 3;
inline constexpr MessageType C2S_RANK_ACTIVITY_CHECK_REWARD = C2S_RANK_ACTIVITY_SEGMENT + 4;

struct Packet_c2s_RankActivity_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_RANK_ACTIVITY_QUERY_INFOS;
};

struct Packet_c2s_RankActivity_CheckReward {
    static constexpr MessageType MESSAGE = C2S_RANK_ACTIVITY_CHECK_REWARD;
};

/// One day's ranking from place `begin` to place `endTime`.
struct Packet_c2s_RankActivity_QueryRank {
    static constexpr MessageType MESSAGE = C2S_RANK_ACTIVITY_QUERY_RANK;
    std::int8_t day_id{};
    std::int32_t begin{}, endTime{};

    void fields(Wire& wire) { wire(day_id, begin, endTime); }
};

struct Packet_c2s_RankActivity_GetReward {
    static constexpr MessageType MESSAGE = C2S_RANK_ACTIVITY_GET_REWARD;
    std::int8_t day_id{};

    void fields(Wire& wire) { wire(day_id); }
};

}  // namespace ink
