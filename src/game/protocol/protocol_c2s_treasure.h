/*
 * Requests of the treasure war: apply, query, join, leave, and ask for or collect the reward. Only
 * the application has a body, the treasure's id; the others send nothing but their number.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_TREASURE_WAR_APPLY = C2S_TREASURE_WAR_SEGMENT + 0;
inline constexpr MessageType C2S_TREASURE_WAR_QUERY = C2S_TREASURE_WAR_SEGMENT + 1;
inline constexpr MessageType C2S_TREASURE_WAR_JOIN = C2S_TREASURE_WAR_SEGMENT + 2;
inline constexpr MessageType C2S_TREASURE_WAR_EXIT_NTF = C2S_TREASURE_WAR_SEGMENT + 3;
inline constexpr MessageType C2S_TREASURE_WAR_QUERY_REWARD = C2S_TREASURE_WAR_SEGMENT + 4;
inline constexpr MessageType C2S_TREASURE_WAR_REV_REWARD = C2S_TREASURE_WAR_SEGMENT + 5;
inline constexpr MessageType C2S_TREASURE_WAR_SEGMENT_END = C2S_TREASURE_WAR_SEGMENT + 100;
// Keeps the numbers inside the hundred set aside for this segment: the last is at offset 5, the
// end at 100. It tests only the number it names, so a higher one added later must take its place
// here.
static_assert(C2S_TREASURE_WAR_REV_REWARD < C2S_TREASURE_WAR_SEGMENT_END);

/// Applies to attack the guards of a treasure, 1 to 8.
struct Packet_C2S_TreasureWarApply {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_APPLY;
    // Starts at 0, which is outside the valid 1 to 8, so the sender must set it.
    std::int32_t id{};

    void fields(Wire& wire) { wire(id); }
};

struct Packet_C2S_TreasureWarQuery {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_QUERY;
};

struct Packet_C2S_TreasureWarJoin {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_JOIN;
};

struct Packet_C2S_TreasureWarExit {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_EXIT_NTF;
};

struct Packet_C2S_TreasureWarQueryReward {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_QUERY_REWARD;
};

struct Packet_C2S_TreasureWarRevReward {
    static constexpr MessageType MESSAGE = C2S_TREASURE_WAR_REV_REWARD;
};

}  // namespace ink
