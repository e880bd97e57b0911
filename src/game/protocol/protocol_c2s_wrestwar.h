/*
 * Requests of the wrest war, with the same six steps at the same offsets as the treasure war but
 * from their own segment. None has a body, so the message number is the whole request.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_WREST_WAR_APPLY = C2S_WREST_WAR_SEGMENT + 0;
inline constexpr MessageType C2S_WREST_WAR_QUERY = C2S_WREST_WAR_SEGMENT + 1;
inline constexpr MessageType C2S_WREST_WAR_JOIN = C2S_WREST_WAR_SEGMENT + 2;
inline constexpr MessageType C2S_WREST_WAR_EXIT_NTF = C2S_WREST_WAR_SEGMENT + 3;
inline constexpr MessageType C2S_WREST_WAR_QUERY_REWARD = C2S_WREST_WAR_SEGMENT + 4;
inline constexpr MessageType C2S_WREST_WAR_REV_REWARD = C2S_WREST_WAR_SEGMENT + 5;
inline constexpr MessageType C2S_WREST_WAR_SEGMENT_END = C2S_WREST_WAR_SEGMENT + 100;
// Offset 5 lies below the end at 100. The check covers the range only while it names the highest
// number in use.
static_assert(C2S_WREST_WAR_REV_REWARD < C2S_WREST_WAR_SEGMENT_END);

// Unlike the treasure war's application, this one names no target.
struct Packet_C2S_WrestWarApply {
    static constexpr MessageType MESSAGE = C2S_WREST_WAR_APPLY;
};

struct Packet_C2S_WrestWarQuery {
    static constexpr MessageType MESSAGE = C2S_WREST_WAR_QUERY;
};

struct Packet_C2S_WrestWarJoin {
    static constexpr MessageType MESSAGE = C2S_WREST_WAR_JOIN;
};

struct Packet_C2S_WrestWarExit {
    static constexpr MessageType MESSAGE = C2S_WREST_WAR_EXIT_NTF;
};

struct Packet_C2S_WrestWarQueryReward {
    static constexpr MessageType MESSAGE = C2S_WREST_WAR_QUERY_REWARD;
};

struct Packet_C2S_WrestWarRevReward {
    static constexpr MessageType MESSAGE = C2S_WREST_WAR_REV_REWARD;
};

}  // namespace ink
