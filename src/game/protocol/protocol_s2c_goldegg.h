#pragma once

#include <vector>

#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_s2c_util.h"

namespace ink {

inline constexpr MessageType S2C_GOLDEGG_INFOS = S2C_GOLDEGG_SEGMENT + 0;
inline constexpr MessageType S2C_GOLDEGG_START = S2C_GOLDEGG_SEGMENT + 1;

/// A reward on offer. Only items are drawn.
struct GoldEggReward {
    static constexpr std::int8_t ITEM = 8;

    std::int8_t type{};
    std::int32_t count{}, id{}, quality{};

    void fields(Wire& wire) { wire(type, count, id, quality); }
};

struct GoldEggInfo {
    /// Seconds since 1970.
    std::uint32_t start_time{}, end_time{};
    std::int32_t spare_count{};
    /// The price of one egg in gold.
    std::int32_t cost_gold{};
    std::vector<GoldEggReward> reward;

    void fields(Wire& wire) {
        wire(start_time, end_time, spare_count, cost_gold);
        wire.list<std::int16_t>(reward);
    }
};

struct Packet_s2c_GoldEgg_Infos {
    static constexpr MessageType MESSAGE = S2C_GOLDEGG_INFOS;
    GoldEggInfo info;

    void fields(Wire& wire) { wire(info); }
};

enum class GoldEggResult : std::int8_t { Broken = 0 };

/// A broken egg and what it gave. The gains are only announced: the totals and the items change by their own notices.
struct Packet_s2c_GoldEgg_Start {
    static constexpr MessageType MESSAGE = S2C_GOLDEGG_START;
    GoldEggResult result{};
    GoldEggCost cost_type{};
    /// From 1 to 12.
    std::int16_t egg_index{};
    RewardNotice gains;

    void fields(Wire& wire) {
        wire(result, cost_type, egg_index);
        gains.fieldsWith(wire);
    }
};

}  // namespace ink
