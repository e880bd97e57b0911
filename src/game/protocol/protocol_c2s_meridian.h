#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_HERO_MERIDIAN_INFO = C2S_HERO_SEGMENT + 22;
inline constexpr MessageType C2S_HERO_MERIDIAN_UPDATE = C2S_HERO_SEGMENT + 23;
inline constexpr MessageType C2S_HERO_MERIDIAN_RESET = C2S_HERO_SEGMENT + 24;
inline constexpr MessageType C2S_HERO_MERIDIAN_ACTIVE = C2S_HERO_SEGMENT + 25;

struct Packet_c2s_HeroMeridianInfo {
    static constexpr MessageType MESSAGE = C2S_HERO_MERIDIAN_INFO;
    std::int32_t heroID{};

    void fields(Wire& wire) { wire(heroID); }
};

/// Raises a point by one level.
struct Packet_c2s_HeroMeridianUpdate {
    static constexpr MessageType MESSAGE = C2S_HERO_MERIDIAN_UPDATE;
    std::int32_t heroID{};
    std::int8_t meridianID{}, pointID{};

    void fields(Wire& wire) { wire(heroID, meridianID, pointID); }
};

struct Packet_c2s_HeroMeridianReset {
    static constexpr MessageType MESSAGE = C2S_HERO_MERIDIAN_RESET;
    std::int32_t heroID{};
    std::int8_t meridianID{};

    void fields(Wire& wire) { wire(heroID, meridianID); }
};

struct Packet_c2s_HeroMeridianActive {
    static constexpr MessageType MESSAGE = C2S_HERO_MERIDIAN_ACTIVE;
    std::int32_t heroID{};
    std::int8_t meridianID{};

    void fields(Wire& wire) { wire(heroID, meridianID); }
};

}  // namespace ink
