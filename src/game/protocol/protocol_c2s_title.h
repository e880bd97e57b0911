/*
 * Requests to put on or take off a title; both send the same TitleChoice and differ only in their
 * number.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_TITLE_WEARON = 6865;
inline constexpr MessageType C2S_TITLE_TAKEOFF = 6866;

struct TitleChoice {
    /// The title's number within its type, from 1.
    std::int16_t title_id{}, type_id{};

    void fields(Wire& wire) { wire(title_id, type_id); }
    // Compares both members, as title_id alone is ambiguous: title 1 of type 1 is not title 1 of
    // type 2.
    bool operator==(const TitleChoice&) const = default;
};

struct Packet_c2s_Title_Wearon {
    static constexpr MessageType MESSAGE = C2S_TITLE_WEARON;
    TitleChoice title;

    void fields(Wire& wire) { wire(title); }
};

struct Packet_c2s_Title_Takeoff {
    static constexpr MessageType MESSAGE = C2S_TITLE_TAKEOFF;
    TitleChoice title;

    void fields(Wire& wire) { wire(title); }
};

}  // namespace ink
