#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_PKELITE_SEGMENT_END = C2S_PKELITE_SEGMENT + 100;

inline constexpr MessageType C2S_PKELITE_ENTER = C2S_PKELITE_SEGMENT + 0;
inline constexpr MessageType C2S_PKELITE_QUERY_INFO = C2S_PKELITE_SEGMENT + 1;
inline constexpr MessageType C2S_PKELITE_QUERY_ELITE = C2S_PKELITE_SEGMENT + 2;
inline constexpr MessageType C2S_PKELITE_WORSHIP = C2S_PKELITE_SEGMENT + 3;
inline constexpr MessageType C2S_PKELITE_FIGHT = C2S_PKELITE_SEGMENT + 4;
inline constexpr MessageType C2S_PKELITE_GETREWARD = C2S_PKELITE_SEGMENT + 5;
inline constexpr MessageType C2S_PKELITE_QUERY_REPORT = C2S_PKELITE_SEGMENT + 6;
inline constexpr MessageType C2S_PKELITE_QUERY_ELITES = C2S_PKELITE_SEGMENT + 7;

// The hall of fame's requests. Difficulties run from 1 to 3 and the places of each from 1 to 32.

struct Packet_C2S_PkElite_Enter {
    static constexpr MessageType MESSAGE = C2S_PKELITE_ENTER;
};

/// The player's ladder, with the elite faced now and the one after it.
struct Packet_C2S_PkElite_QueryInfo {
    static constexpr MessageType MESSAGE = C2S_PKELITE_QUERY_INFO;
};

/// One elite of the player's difficulty. Nothing in the client asks it.
struct Packet_C2S_PkElite_QueryElite {
    static constexpr MessageType MESSAGE = C2S_PKELITE_QUERY_ELITE;
    std::int8_t index{};

    void fields(Wire& wire) { wire(index); }
};

/// Weakens the elite at the player's place: free while free worships last, then for gold.
struct Packet_C2S_PkElite_Worship {
    static constexpr MessageType MESSAGE = C2S_PKELITE_WORSHIP;
    std::int8_t index{};

    void fields(Wire& wire) { wire(index); }
};

struct Packet_C2S_PkElite_Fight {
    static constexpr MessageType MESSAGE = C2S_PKELITE_FIGHT;
    std::int8_t level{};
    std::int8_t index{};

    void fields(Wire& wire) { wire(level, index); }
};

/// Claims a score box: the number of boxes claimed before it, so the first is 0.
struct Packet_C2S_PkElite_GetReward {
    static constexpr MessageType MESSAGE = C2S_PKELITE_GETREWARD;
    std::int8_t box_id{};

    void fields(Wire& wire) { wire(box_id); }
};

/// Other players' fights against the elite at a place.
struct Packet_C2S_PkElite_QueryReport {
    static constexpr MessageType MESSAGE = C2S_PKELITE_QUERY_REPORT;
    std::int8_t level{};
    std::int8_t index{};

    void fields(Wire& wire) { wire(level, index); }
};

/// The elites of the week.
struct Packet_C2S_PkElite_QueryElites {
    static constexpr MessageType MESSAGE = C2S_PKELITE_QUERY_ELITES;
};

}  // namespace ink
