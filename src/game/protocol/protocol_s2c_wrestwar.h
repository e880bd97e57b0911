/*
 * Numbers the server's wrest-war messages and gives each numbered message a packet struct. Packets
 * with a body of their own list their members in `fields`, whose argument order is the layout that
 * the `Wire` walks. The others inherit their body from a template shared by message kind and
 * supply only their number.
 */
#pragma once

#include "game/protocol/protocol_s2c_treasure.h"

namespace ink {

// The offsets are written out, so a line inserted among them shifts no other message. Changing one
// changes the `MESSAGE` of its packet.
inline constexpr MessageType S2C_WREST_WAR_APPLY_RESULT = S2C_WREST_WAR_SEGMENT + 0;
inline constexpr MessageType S2C_WREST_WAR_APPLY_NTF = S2C_WREST_WAR_SEGMENT + 1;
inline constexpr MessageType S2C_WREST_WAR_READY_NTF = S2C_WREST_WAR_SEGMENT + 2;
inline constexpr MessageType S2C_WREST_WAR_QUERY_RESULT = S2C_WREST_WAR_SEGMENT + 3;
inline constexpr MessageType S2C_WREST_WAR_JOIN_RESULT = S2C_WREST_WAR_SEGMENT + 4;
inline constexpr MessageType S2C_WREST_WAR_JOIN_NTF = S2C_WREST_WAR_SEGMENT + 5;
inline constexpr MessageType S2C_WREST_WAR_EXIT_NTF = S2C_WREST_WAR_SEGMENT + 6;
inline constexpr MessageType S2C_WREST_WAR_START_NTF = S2C_WREST_WAR_SEGMENT + 7;
inline constexpr MessageType S2C_WREST_WAR_NPC_MOVE_NTF = S2C_WREST_WAR_SEGMENT + 8;
inline constexpr MessageType S2C_WREST_WAR_FIGHT_NTF = S2C_WREST_WAR_SEGMENT + 9;
inline constexpr MessageType S2C_WREST_WAR_END_NTF = S2C_WREST_WAR_SEGMENT + 10;
inline constexpr MessageType S2C_WREST_WAR_RECOVER_NTF = S2C_WREST_WAR_SEGMENT + 11;
inline constexpr MessageType S2C_WREST_WAR_QUERY_REWARD_RESULT = S2C_WREST_WAR_SEGMENT + 12;
inline constexpr MessageType S2C_WREST_WAR_REV_REWARD_RESULT = S2C_WREST_WAR_SEGMENT + 13;
inline constexpr MessageType S2C_WREST_WAR_SEGMENT_END = S2C_WREST_WAR_SEGMENT + 100;
// Only the last message is checked, so one added after it must take its place here. Offsets 14 to
// 99 are still free below the end.
static_assert(S2C_WREST_WAR_REV_REWARD_RESULT < S2C_WREST_WAR_SEGMENT_END);

/// 0 is success.
struct Packet_S2C_WrestWarApplyResult {
    static constexpr MessageType MESSAGE = S2C_WREST_WAR_APPLY_RESULT;
    // It starts as 0, which is also the success code, so it means something only once the wire has
    // filled it.
    std::int8_t result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_WrestWarApplyNtf : WarPhaseNotice<S2C_WREST_WAR_APPLY_NTF> {};
struct Packet_S2C_WrestWarReadyNtf : WarPhaseNotice<S2C_WREST_WAR_READY_NTF> {};
struct Packet_S2C_WrestWarStartNtf : WarPhaseNotice<S2C_WREST_WAR_START_NTF> {};

struct Packet_S2C_WrestWarQueryResult {
    static constexpr MessageType MESSAGE = S2C_WREST_WAR_QUERY_RESULT;
    WarQueryResult result{};
    std::int8_t state{};
    std::int32_t count_down{};

    // State and countdown pass through the wire whatever the result is, so a refusal has the same
    // layout as a success.
    void fields(Wire& wire) { wire(result, state, count_down); }
};

struct Packet_S2C_WrestWarJoinResult : SingleFieldJoinResult<S2C_WREST_WAR_JOIN_RESULT> {};
struct Packet_S2C_WrestWarJoinNtf : WarJoinNotice<S2C_WREST_WAR_JOIN_NTF> {};
struct Packet_S2C_WrestWarExitNtf : WarExitNotice<S2C_WREST_WAR_EXIT_NTF> {};
struct Packet_S2C_WrestWarNpcMoveNtf : WarNpcMoveNotice<S2C_WREST_WAR_NPC_MOVE_NTF> {};
struct Packet_S2C_WrestWarFightNtf : WarFightNotice<S2C_WREST_WAR_FIGHT_NTF> {};
struct Packet_S2C_WrestWarEndNtf : WarEndNotice<S2C_WREST_WAR_END_NTF> {};
struct Packet_S2C_WrestWarRecoverNtf : WarRecoverNotice<S2C_WREST_WAR_RECOVER_NTF> {};

struct Packet_S2C_WrestWarQueryRewardResult {
    static constexpr MessageType MESSAGE = S2C_WREST_WAR_QUERY_REWARD_RESULT;
    WarRewardState result{};
    std::int32_t money{}, prestige{};

    void fields(Wire& wire) { wire(result, money, prestige); }
};

struct Packet_S2C_WrestWarRevRewardResult {
    static constexpr MessageType MESSAGE = S2C_WREST_WAR_REV_REWARD_RESULT;
    WarClaimResult result{};
    // A double here, but a 32-bit integer in the query reply above: the two bodies are not
    // interchangeable, though their fields share names and order.
    double money{};
    std::int32_t prestige{};

    void fields(Wire& wire) { wire(result, money, prestige); }
};

}  // namespace ink
