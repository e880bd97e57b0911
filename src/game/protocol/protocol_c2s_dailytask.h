/*
 * Runs the daily task from the client's side: query, roll, accept, cancel, submit, buy more times
 * and reset. Only rolling and submitting carry a body, a single one-byte choice; the other
 * requests name no task.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_DAILYTASK_INFO = C2S_DAILYTASK_SEGMENT + 0;
inline constexpr MessageType C2S_DAILYTASK_CREATE = C2S_DAILYTASK_SEGMENT + 1;
inline constexpr MessageType C2S_DAILYTASK_ACCEPT = C2S_DAILYTASK_SEGMENT + 2;
inline constexpr MessageType C2S_DAILYTASK_CANCEL = C2S_DAILYTASK_SEGMENT + 3;
// Offset 4 is skipped between cancelling and submitting, so the numbers cannot be derived by
// counting the lines.
inline constexpr MessageType C2S_DAILYTASK_SUBMIT = C2S_DAILYTASK_SEGMENT + 5;
inline constexpr MessageType C2S_DAILYTASK_BUY_TIMES = C2S_DAILYTASK_SEGMENT + 6;
inline constexpr MessageType C2S_DAILYTASK_RESET = C2S_DAILYTASK_SEGMENT + 7;

/// The ways to roll a new task, from the cheapest to the best.
enum class DailyRefresh : std::int8_t { Visit = 1, Encounter = 2, Meeting = 3 };

// The values go on the wire as they are: a quick finish sends the byte 1. Claiming is 0, so it is
// also what an untouched submit request means.
enum class DailySubmit : std::int8_t { Claim = 0, QuickFinish = 1 };

struct Packet_c2s_DailyTask_Query {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_INFO;
};

struct Packet_c2s_DailyTask_Create {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_CREATE;
    // Starts as 0, which is none of the `DailyRefresh` values since they begin at 1, so a sender
    // has to set it.
    DailyRefresh refresh_type{};

    void fields(Wire& wire) { wire(refresh_type); }
};

struct Packet_c2s_DailyTask_Accept {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_ACCEPT;
};

struct Packet_c2s_DailyTask_Cancel {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_CANCEL;
};

struct Packet_c2s_DailyTask_Submit {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_SUBMIT;
    DailySubmit submitType{};

    void fields(Wire& wire) { wire(submitType); }
};

struct Packet_c2s_DailyTask_BuyTimes {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_BUY_TIMES;
};

/// Spends a reset book to empty the day's score boxes.
struct Packet_c2s_DailyTask_Reset {
    static constexpr MessageType MESSAGE = C2S_DAILYTASK_RESET;
};

}  // namespace ink
