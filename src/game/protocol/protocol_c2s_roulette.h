#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ROULETTE_QUERY_INFO = C2S_ROULETTE_SEGMENT + 0;
inline constexpr MessageType C2S_ROULETTE_AWARD_LOG = C2S_ROULETTE_SEGMENT + 1;
inline constexpr MessageType C2S_ROULETTE_LOTTERY = C2S_ROULETTE_SEGMENT + 2;
inline constexpr MessageType C2S_ROULETTE_QUERY_CONSUME = C2S_ROULETTE_SEGMENT + 3;
inline constexpr MessageType C2S_ROULETTE_BUY_CARD = C2S_ROULETTE_SEGMENT + 4;
inline constexpr MessageType C2S_MALL_QUERY = C2S_MALL_SEGMENT + 0;
inline constexpr MessageType C2S_MALL_BUY_COMMODITY = C2S_MALL_SEGMENT + 1;

struct Packet_C2S_RouletteQueryInfo {
    static constexpr MessageType MESSAGE = C2S_ROULETTE_QUERY_INFO;
};

/// Asks for the newest wins of all players.
struct Packet_C2S_RouletteAwardLog {
    static constexpr MessageType MESSAGE = C2S_ROULETTE_AWARD_LOG;
    std::int16_t count{};

    void fields(Wire& wire) { wire(count); }
};

/// Spins once.
struct Packet_C2S_RouletteLottery {
    static constexpr MessageType MESSAGE = C2S_ROULETTE_LOTTERY;
};

struct Packet_C2S_RouletteQueryConsume {
    static constexpr MessageType MESSAGE = C2S_ROULETTE_QUERY_CONSUME;
};

struct Packet_C2S_RouletteBuyCard {
    static constexpr MessageType MESSAGE = C2S_ROULETTE_BUY_CARD;
    std::int32_t count{};

    void fields(Wire& wire) { wire(count); }
};

struct Packet_C2S_MallQuery {
    static constexpr MessageType MESSAGE = C2S_MALL_QUERY;
    std::int16_t mall_type{}, page_no{};
    std::int8_t page_count{};

    void fields(Wire& wire) { wire(mall_type, page_no, page_count); }
};

struct Packet_C2S_MallBuyCommodity {
    static constexpr MessageType MESSAGE = C2S_MALL_BUY_COMMODITY;
    std::int16_t mall_type{};
    /// In the list's order, from 0.
    std::int16_t commodity_idx{};

    void fields(Wire& wire) { wire(mall_type, commodity_idx); }
};

}  // namespace ink
