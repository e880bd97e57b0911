#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_TITLE_WEARON = 8913;
inline constexpr MessageType S2C_TITLE_TAKEOFF = 8914;

/// `AtLimit`: as many titles are worn as may be at once.
enum class TitleResult : std::int8_t { Failed = 0, Done = 1, AtLimit = 3 };

/// Neither reply names the title: it is the one that the request named.
struct Packet_s2c_Title_Wearon {
    static constexpr MessageType MESSAGE = S2C_TITLE_WEARON;
    TitleResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_Title_Takeoff {
    static constexpr MessageType MESSAGE = S2C_TITLE_TAKEOFF;
    TitleResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
