/*
 * Declares the arena requests: logging in, challenging an opponent, taking the ranking reward,
 * buying challenges, exchanging prestige and querying the EP number. Only the challenge and the
 * exchange have a payload, which fields passes to the Wire; the others consist of their message
 * type.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_LOGIN_ARENA = C2S_ARENA_SEGMENT + 0;
inline constexpr MessageType C2S_ARENA_PK = C2S_ARENA_SEGMENT + 1;
inline constexpr MessageType C2S_RECEIVE_RANKING_REWARD = C2S_ARENA_SEGMENT + 2;
// The offset jumps from 2 to 7; renumbering would make the server read these as other requests.
inline constexpr MessageType C2S_BUY_CHALLENGE_COUNT = C2S_ARENA_SEGMENT + 7;
inline constexpr MessageType C2S_ARENA_EXCHANGE_PRESTIGE = C2S_ARENA_SEGMENT + 8;
inline constexpr MessageType C2S_QUERY_EPNUMBER = C2S_ARENA_SEGMENT + 9;

struct Packet_C2S_LoginArena {
    static constexpr MessageType MESSAGE = C2S_LOGIN_ARENA;
};

struct Packet_C2S_ArenaPK {
    static constexpr MessageType MESSAGE = C2S_ARENA_PK;
    /// The ranking of the opponent.
    std::int32_t pk_ranking{};

    void fields(Wire& wire) { wire(pk_ranking); }
};

struct Packet_C2S_ReceiveRankingReward {
    static constexpr MessageType MESSAGE = C2S_RECEIVE_RANKING_REWARD;
};

struct Packet_C2S_BuyChallengeCount {
    static constexpr MessageType MESSAGE = C2S_BUY_CHALLENGE_COUNT;
};

struct Packet_C2S_ExchangePrestige {
    static constexpr MessageType MESSAGE = C2S_ARENA_EXCHANGE_PRESTIGE;
    // Both start at 0, so the sender sets the model and a count; the model goes first.
    std::int32_t model_id{}, count{};

    void fields(Wire& wire) { wire(model_id, count); }
};

struct Packet_C2S_Query_EPNumber {
    static constexpr MessageType MESSAGE = C2S_QUERY_EPNUMBER;
};

}  // namespace ink
