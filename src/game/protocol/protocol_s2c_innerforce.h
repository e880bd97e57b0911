#pragma once

#include <optional>
#include <string>

#include "game/protocol/protocol_c2s_innerforce.h"

namespace ink {

inline constexpr MessageType S2C_PRACTICE_INNER_FORCE_RESULT = S2C_INNERFORCE_SEGMENT + 0;
inline constexpr MessageType S2C_OPEN_INNERFORCE_TRIGGER_RESULT = S2C_INNERFORCE_SEGMENT + 1;
inline constexpr MessageType S2C_CHANGE_TO_NEXT_ROUND_RESULT = S2C_INNERFORCE_SEGMENT + 2;
inline constexpr MessageType S2C_BROADCAST_PLAYER_CHANGE_ROUND = S2C_INNERFORCE_SEGMENT + 3;
inline constexpr MessageType S2C_INNERFORCE_QUERY = S2C_INNERFORCE_SEGMENT + 4;

enum class PracticeResult : std::int8_t { Refused = 0, Ok = 1 };

struct Packet_S2C_PracticeInnerForceResult {
    static constexpr MessageType MESSAGE = S2C_PRACTICE_INNER_FORCE_RESULT;
    PracticeResult ret = PracticeResult::Ok;
    std::int16_t inner_force_lvl{};
    std::int32_t inner_force_exp{};
    PracticeKind prac_type = PracticeKind::Pills;
    std::int32_t prac_count{};
    /// How many of the practices struck twice as hard.
    std::int32_t crit_count{};

    void fields(Wire& wire) { wire(ret, inner_force_lvl, inner_force_exp, prac_type, prac_count, crit_count); }
};

struct Packet_S2C_OpenInnerForceTriggerResult {
    static constexpr MessageType MESSAGE = S2C_OPEN_INNERFORCE_TRIGGER_RESULT;
    std::int16_t inner_force_lvl{};
    std::int32_t inner_force_exp{};

    void fields(Wire& wire) { wire(inner_force_lvl, inner_force_exp); }
};

/// Unusually, 0 is the refusal here; every other value means the round has changed.
enum class NextRoundResult : std::int32_t { Refused = 0, Changed = 1 };

struct NewRound {
    std::int32_t new_round{};
    /// An Int here, where the other replies send the level as a Short.
    std::int32_t level{};
    std::int32_t experience{};

    void fields(Wire& wire) { wire(new_round, level, experience); }
};

struct Packet_S2C_ChangeToNextRoundResult {
    static constexpr MessageType MESSAGE = S2C_CHANGE_TO_NEXT_ROUND_RESULT;
    NextRoundResult result = NextRoundResult::Changed;
    /// Only with a refusal; never shown.
    std::optional<std::int32_t> failed_reason;
    /// Only when the round has changed.
    std::optional<NewRound> round;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == NextRoundResult::Refused, failed_reason);
        wire.when(result != NextRoundResult::Refused, round);
    }
};

/// Another player has moved on to a new round.
struct Packet_S2C_BroadcastPlayerChangeRound {
    static constexpr MessageType MESSAGE = S2C_BROADCAST_PLAYER_CHANGE_ROUND;
    std::string name;
    std::int32_t innerForceRound{};
    std::int16_t innerForceLevel{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceRound, innerForceLevel);
    }
};

struct Packet_S2C_InnerForceQuery {
    static constexpr MessageType MESSAGE = S2C_INNERFORCE_QUERY;
    /// Gold practices made so far.
    std::uint32_t count{};

    void fields(Wire& wire) { wire(count); }
};

}  // namespace ink
