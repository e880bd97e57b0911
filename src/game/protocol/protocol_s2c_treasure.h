/*
 * Lays out the treasure war's replies and notices as plain structs, each tied to its message
 * number by MESSAGE and, through fields(), to the order of its values on the wire. Layouts that do
 * not depend on one particular war are templates over the message number, and a packet that uses
 * one derives from it with an empty body, taking over both MESSAGE and fields(). The snapshot,
 * player, exit, move, fight and recover layouts come in through the city war header. A successful
 * join brings a whole snapshot of the field, while the notices each report a single event.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_citywar.h"

namespace ink {

inline constexpr MessageType S2C_TREASURE_WAR_APPLY_RESULT = S2C_TREASURE_WAR_SEGMENT + 0;
inline constexpr MessageType S2C_TREASURE_WAR_APPLY_NTF = S2C_TREASURE_WAR_SEGMENT + 1;
inline constexpr MessageType S2C_TREASURE_WAR_READY_NTF = S2C_TREASURE_WAR_SEGMENT + 2;
inline constexpr MessageType S2C_TREASURE_WAR_QUERY_RESULT = S2C_TREASURE_WAR_SEGMENT + 3;
inline constexpr MessageType S2C_TREASURE_WAR_JOIN_RESULT = S2C_TREASURE_WAR_SEGMENT + 4;
inline constexpr MessageType S2C_TREASURE_WAR_JOIN_NTF = S2C_TREASURE_WAR_SEGMENT + 5;
inline constexpr MessageType S2C_TREASURE_WAR_EXIT_NTF = S2C_TREASURE_WAR_SEGMENT + 6;
inline constexpr MessageType S2C_TREASURE_WAR_START_NTF = S2C_TREASURE_WAR_SEGMENT + 7;
inline constexpr MessageType S2C_TREASURE_WAR_NPC_MOVE_NTF = S2C_TREASURE_WAR_SEGMENT + 8;
inline constexpr MessageType S2C_TREASURE_WAR_FIGHT_NTF = S2C_TREASURE_WAR_SEGMENT + 9;
inline constexpr MessageType S2C_TREASURE_WAR_END_NTF = S2C_TREASURE_WAR_SEGMENT + 10;
inline constexpr MessageType S2C_TREASURE_WAR_RECOVER_NTF = S2C_TREASURE_WAR_SEGMENT + 11;
inline constexpr MessageType S2C_TREASURE_WAR_QUERY_REWARD_RESULT = S2C_TREASURE_WAR_SEGMENT + 12;
inline constexpr MessageType S2C_TREASURE_WAR_REV_REWARD_RESULT = S2C_TREASURE_WAR_SEGMENT + 13;
inline constexpr MessageType S2C_TREASURE_WAR_SEGMENT_END = S2C_TREASURE_WAR_SEGMENT + 100;
// Checks only the highest number, 13 against the end at 100. A message added after it has to take
// its place here, or the check no longer covers the whole segment.
static_assert(S2C_TREASURE_WAR_REV_REWARD_RESULT < S2C_TREASURE_WAR_SEGMENT_END);

/// 0 to 7 each have their tip, 15 one of its own; the others say nothing.
struct Packet_S2C_TreasureWarApplyResult {
    static constexpr MessageType MESSAGE = S2C_TREASURE_WAR_APPLY_RESULT;
    std::int8_t result{};

    void fields(Wire& wire) { wire(result); }
};

/// The own gang's application, for a treasure.
struct Packet_S2C_TreasureWarApplyNtf {
    static constexpr MessageType MESSAGE = S2C_TREASURE_WAR_APPLY_NTF;
    std::int32_t treasure_id{};
    std::int32_t count_down{};

    void fields(Wire& wire) { wire(treasure_id, count_down); }
};

/// A phase of a single-field war that carries only its countdown.
template <MessageType TYPE>
struct WarPhaseNotice {
    // The number comes from the template argument, so ready (segment + 2) and start (segment + 7)
    // share one layout and still have different MESSAGE values.
    static constexpr MessageType MESSAGE = TYPE;
    std::int32_t count_down{};

    void fields(Wire& wire) { wire(count_down); }
};

// The body stays empty because the inherited fields() knows only the members of the base: a member
// added here would be neither read nor written until this struct had a fields() of its own.
struct Packet_S2C_TreasureWarReadyNtf : WarPhaseNotice<S2C_TREASURE_WAR_READY_NTF> {};
struct Packet_S2C_TreasureWarStartNtf : WarPhaseNotice<S2C_TREASURE_WAR_START_NTF> {};

// Only success is named. The underlying type is fixed, so any other one-byte code still fits in
// the enum and compares unequal to Ok.
enum class WarQueryResult : std::int8_t { Ok = 0 };

struct Packet_S2C_TreasureWarQueryResult {
    static constexpr MessageType MESSAGE = S2C_TREASURE_WAR_QUERY_RESULT;
    WarQueryResult result{};
    /// The treasure the gang holds, and the one it applied to attack.
    std::int32_t treasure_id{}, apply_id{};
    std::int8_t state{};
    std::int32_t count_down{};

    // No value depends on the result: the ids, the state and the countdown are part of the message
    // for a refusal too.
    void fields(Wire& wire) { wire(result, treasure_id, apply_id, state, count_down); }
};

/// A joined battlefield of the treasure or wrest war; any result but 0 is a refusal, and nothing follows it.
template <MessageType TYPE>
struct SingleFieldJoinResult {
    static constexpr MessageType MESSAGE = TYPE;
    // Unlike the paged travel replies, this struct has no PacketSegmentHeader among its fields.
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::int8_t result{};
    std::optional<SingleFieldSnapshot> snapshot;

    void fields(Wire& wire) {
        // The result has to come first, since it decides whether a snapshot follows. With 0 the
        // snapshot is next; with 3, say, the message ends after the result and `snapshot` stays
        // empty, so test it before use.
        wire(result);
        wire.when(result == 0, snapshot);
    }
};

struct Packet_S2C_TreasureWarJoinResult : SingleFieldJoinResult<S2C_TREASURE_WAR_JOIN_RESULT> {};

/// A player has entered a single-field battlefield.
template <MessageType TYPE>
struct WarJoinNotice {
    static constexpr MessageType MESSAGE = TYPE;
    PlayerInfo player;

    void fields(Wire& wire) { wire(player); }
};

struct Packet_S2C_TreasureWarJoinNtf : WarJoinNotice<S2C_TREASURE_WAR_JOIN_NTF> {};
struct Packet_S2C_TreasureWarExitNtf : WarExitNotice<S2C_TREASURE_WAR_EXIT_NTF> {};
struct Packet_S2C_TreasureWarNpcMoveNtf : WarNpcMoveNotice<S2C_TREASURE_WAR_NPC_MOVE_NTF> {};
struct Packet_S2C_TreasureWarFightNtf : WarFightNotice<S2C_TREASURE_WAR_FIGHT_NTF> {};
struct Packet_S2C_TreasureWarRecoverNtf : WarRecoverNotice<S2C_TREASURE_WAR_RECOVER_NTF> {};

/// 2: the gang won.
enum class WarOutcome : std::int8_t { Lost = 1, Won = 2 };

template <MessageType TYPE>
struct WarEndNotice {
    static constexpr MessageType MESSAGE = TYPE;
    // Starts as 0, which is neither Lost nor Won, so a notice that has not been filled in matches
    // no outcome.
    WarOutcome result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_TreasureWarEndNtf : WarEndNotice<S2C_TREASURE_WAR_END_NTF> {};

/// 1: a reward waits.
enum class WarRewardState : std::int8_t { None = 0, Waiting = 1 };

struct Packet_S2C_TreasureWarQueryRewardResult {
    static constexpr MessageType MESSAGE = S2C_TREASURE_WAR_QUERY_REWARD_RESULT;
    WarRewardState result{};
    // The amounts follow the state unconditionally, so they are on the wire for None as well.
    std::int32_t money{}, gangContri{};

    void fields(Wire& wire) { wire(result, money, gangContri); }
};

/// A hero's new experience and level.
struct HeroExpTotal {
    std::int32_t hero_id{}, exp{}, lvl{};

    void fields(Wire& wire) { wire(hero_id, exp, lvl); }
};

struct Packet_S2C_TreasureWarRevRewardResult {
    static constexpr MessageType MESSAGE = S2C_TREASURE_WAR_REV_REWARD_RESULT;
    WarClaimResult result{};
    /// The role's new money.
    double money{};
    /// The contribution gained: the handler makes it the gang's new total.
    std::int32_t gangContri{};
    std::vector<HeroExpTotal> hero;

    void fields(Wire& wire) {
        // The three single values are read whatever the result says; a handler must check `result`
        // before it books them.
        wire(result, money, gangContri);
        // The count before the heroes is one byte wide, and MAX_ARRAY_MEMBER_COUNT is handed over
        // as the limit for the list.
        wire.lastList<std::int8_t>(hero, MAX_ARRAY_MEMBER_COUNT);
    }
};

}  // namespace ink
