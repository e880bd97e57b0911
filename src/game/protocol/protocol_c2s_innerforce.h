#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_PRACTICE_INNER_FORCE = C2S_INNERFORCE_SEGMENT + 0;
inline constexpr MessageType C2S_OPEN_INNERFORCE_TRIGGER = C2S_INNERFORCE_SEGMENT + 1;
inline constexpr MessageType C2S_CHANGE_TO_NEXT_ROUND = C2S_INNERFORCE_SEGMENT + 2;
inline constexpr MessageType C2S_INNTERFORCE_QUERY = C2S_INNERFORCE_SEGMENT + 3;

/// What a practice spends. Kind 1 is numbered but never sent.
enum class PracticeKind : std::int16_t { Pills = 2, Gold = 3 };

struct Packet_C2S_PracticeInnerForce {
    static constexpr MessageType MESSAGE = C2S_PRACTICE_INNER_FORCE;
    PracticeKind type = PracticeKind::Pills;
    /// Practices in one go.
    std::int32_t count{};

    void fields(Wire& wire) { wire(type, count); }
};

/// Asks the server to start the inner force of a role that has none yet.
struct Packet_C2S_OpenInnerForceTrigger {
    static constexpr MessageType MESSAGE = C2S_OPEN_INNERFORCE_TRIGGER;
};

struct Packet_C2S_ChangeToNextRound {
    static constexpr MessageType MESSAGE = C2S_CHANGE_TO_NEXT_ROUND;
};

/// Asks how many gold practices have been made, which sets the next one's price.
struct Packet_C2S_Innerforce_query_count {
    static constexpr MessageType MESSAGE = C2S_INNTERFORCE_QUERY;
};

}  // namespace ink
