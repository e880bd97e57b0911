#pragma once

#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_HERO_MERIDIAN_INFO = S2C_HERO_SEGMENT + 22;
inline constexpr MessageType S2C_HERO_MERIDIAN_UPDATE = S2C_HERO_SEGMENT + 23;
inline constexpr MessageType S2C_HERO_MERIDIAN_RESET = S2C_HERO_SEGMENT + 24;
inline constexpr MessageType S2C_HERO_MERIDIAN_ACTIVE = S2C_HERO_SEGMENT + 25;

inline constexpr int MAX_MERIDIAN_COUNT = 20;
inline constexpr int MAX_MERIDIAN_POINT_COUNT = 50;

struct OpenedPoint {
    std::int8_t pointID{}, level{};

    void fields(Wire& wire) { wire(pointID, level); }
};

/// Meridians 1 to 3 are always open; a higher one is listed once it has been activated.
struct ListedMeridian {
    std::int8_t meridianID{};
    /// A point that is not among them has level 0. The count that the server announces is this list's length: of
    /// more than 50, all are read, so that the next meridian starts in its place, and the first 50 kept.
    std::vector<OpenedPoint> points;

    void fields(Wire& wire) {
        wire(meridianID);
        wire.list<std::int8_t>(points, MAX_MERIDIAN_POINT_COUNT);
    }
};

using MeridianState = std::vector<ListedMeridian>;

struct Packet_s2c_HeroMeridianInfo {
    static constexpr MessageType MESSAGE = S2C_HERO_MERIDIAN_INFO;
    MeridianState meridians;

    /// Nothing follows the meridians, so those beyond the twentieth are left unread; the points of each are read in
    /// whole, as the next meridian starts after them.
    void fields(Wire& wire) { wire.lastList<std::int8_t>(meridians, MAX_MERIDIAN_COUNT); }
};

enum class MeridianResult : std::int8_t { Failed = 0, Done = 1 };

struct Packet_s2c_HeroMeridianUpdate {
    static constexpr MessageType MESSAGE = S2C_HERO_MERIDIAN_UPDATE;
    MeridianResult result{};
    std::int32_t antecedents{};

    void fields(Wire& wire) { wire(result, antecedents); }
};

struct Packet_s2c_HeroMeridianReset {
    static constexpr MessageType MESSAGE = S2C_HERO_MERIDIAN_RESET;
    MeridianResult result{};
    /// The total after the reset.
    std::int32_t antecedents{};

    void fields(Wire& wire) { wire(result, antecedents); }
};

struct Packet_s2c_HeroMeridianActive {
    static constexpr MessageType MESSAGE = S2C_HERO_MERIDIAN_ACTIVE;
    MeridianResult result{};
    /// The stack that paid.
    std::int64_t itemID{};

    void fields(Wire& wire) { wire(result, itemID); }
};

}  // namespace ink
