/*
 * Carries the player's actions on city tasks, from asking for the list to accepting, speeding up,
 * committing and cancelling. The requests on a single task hold just its index, so their bodies
 * are alike and only the message number tells the server what to do.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_CITYTASK_INFO = C2S_CITYTASK_SEGMENT + 0;
// The offset is part of the protocol: committing is the segment's start plus 3, so inserting a
// number in between would turn later requests into others.
inline constexpr MessageType C2S_CITYTASK_ACCEPT = C2S_CITYTASK_SEGMENT + 1;
inline constexpr MessageType C2S_CITYTASK_ACCELERATE = C2S_CITYTASK_SEGMENT + 2;
inline constexpr MessageType C2S_CITYTASK_COMMIT = C2S_CITYTASK_SEGMENT + 3;
inline constexpr MessageType C2S_CITYTASK_CANCEL = C2S_CITYTASK_SEGMENT + 4;
inline constexpr MessageType C2S_CITYTASK_RESET = C2S_CITYTASK_SEGMENT + 5;
inline constexpr MessageType C2S_CITYTASK_BUY_COUNT = C2S_CITYTASK_SEGMENT + 6;

struct Packet_C2S_CityTask_Query {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_INFO;
};

struct Packet_C2S_CityTask_Accept {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_ACCEPT;
    // One signed byte, so an index cannot go above 127.
    std::int8_t index{};

    void fields(Wire& wire) { wire(index); }
};

/// Finishes the accepted task at once, for gold.
struct Packet_C2S_CityTask_Accelerate {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_ACCELERATE;
    std::int8_t index{};

    void fields(Wire& wire) { wire(index); }
};

struct Packet_C2S_CityTask_Commit {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_COMMIT;
    std::int8_t index{};

    void fields(Wire& wire) { wire(index); }
};

struct Packet_C2S_CityTask_Cancel {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_CANCEL;
    std::int8_t index{};

    void fields(Wire& wire) { wire(index); }
};

/// Redraws the offered tasks, for gold.
struct Packet_C2S_CityTask_Reset {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_RESET;
};

struct Packet_C2S_CityTask_BuyCount {
    static constexpr MessageType MESSAGE = C2S_CITYTASK_BUY_COUNT;
    // Four bytes wide, unlike the one-byte task index of the other requests.
    std::int32_t count{};

    void fields(Wire& wire) { wire(count); }
};

}  // namespace ink
